#pragma once
// The board's commands that keys and the board's menu offer, in the order of the menu, with
// their keys and captions. The keys are function keys and Ctrl with a figure: the controls of
// both windows use the arrows, Tab, Return, Space and the captions' Alt letters, and the lists
// take letters and figures typed without Ctrl.
#include <array>
#include <string_view>

enum class BoardCommand {
    Zoom1,
    Zoom2,
    Zoom3,
    Zoom4,
    FullScreen,
    AutoRun,
    StepForward,
    StepBack,
    Erase,
    TapeNext,
    TapeBack,
    TapeStop,
};

struct BoardKey {
    BoardCommand command;
    std::string_view key;     // as a key sequence is written ("Ctrl+2", "F11")
    std::string_view caption; // the menu's text
};

inline constexpr std::array<BoardKey, 12> kBoardKeys{{
    {BoardCommand::Zoom1, "Ctrl+1", "等倍(1倍)"},
    {BoardCommand::Zoom2, "Ctrl+2", "2倍"},
    {BoardCommand::Zoom3, "Ctrl+3", "3倍"},
    {BoardCommand::Zoom4, "Ctrl+4", "4倍"},
    {BoardCommand::FullScreen, "F11", "全画面表示"},
    {BoardCommand::AutoRun, "F9", "自動運行"},
    {BoardCommand::StepForward, "F6", "データ送り"},
    {BoardCommand::StepBack, "F5", "データ戻し"},
    {BoardCommand::Erase, "F7", "表示消去"},
    {BoardCommand::TapeNext, "F4", "放送 送り"},
    {BoardCommand::TapeBack, "F3", "放送 戻し"},
    {BoardCommand::TapeStop, "F8", "放送停止"},
}};

/// The key that also leaves the full screen.
inline constexpr std::string_view kLeaveFullScreenKey = "Esc";

/// The entry of a command.
const BoardKey& boardKey(BoardCommand command);

/// Whether a control of the windows uses the key (written as in kBoardKeys), so that no
/// command may take it.
bool keyTakenByControls(std::string_view key);
