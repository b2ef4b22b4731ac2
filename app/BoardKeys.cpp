#include "app/BoardKeys.h"

#include <algorithm>
#include <cctype>
#include <string>

const BoardKey& boardKey(BoardCommand command)
{
    for (const BoardKey& k : kBoardKeys)
        if (k.command == command)
            return k;
    return kBoardKeys.front();
}

bool keyTakenByControls(std::string_view key)
{
    // Navigation and pressing keys of lists, buttons and text boxes, with or without Shift.
    static constexpr std::string_view kTaken[] = {"Up", "Down", "Left", "Right", "PgUp", "PgDown", "Home", "End",
                                                  "Tab", "Return", "Enter", "Space", "Esc", "Backspace", "Del",
                                                  "Ins", "F1", "F10"};
    std::string_view bare = key;
    if (bare.starts_with("Shift+"))
        bare.remove_prefix(6);
    if (std::find(std::begin(kTaken), std::end(kTaken), bare) != std::end(kTaken))
        return true;
    // A single character without Ctrl is typed into a list's search or a text box; with Alt it
    // is a caption's mnemonic.
    if (bare.size() == 1 || (bare.starts_with("Alt+") && bare.size() == 5))
        return true;
    // The text boxes' editing keys.
    static constexpr std::string_view kEditing[] = {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+Y"};
    return std::find(std::begin(kEditing), std::end(kEditing), key) != std::end(kEditing);
}
