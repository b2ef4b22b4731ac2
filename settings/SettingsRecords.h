#pragma once
// The settings records: what the settings file holds, as plain data that the windows copy
// their controls into and out of. Each value is kept in the form the file stores it (check
// states 0/1, option flags -1/0, list indexes with -1 for none, colours 0x00BBGGRR); texts
// are UTF-8. Arrays that follow an indexed control are indexed like it. The defaults are what
// the controls hold on a first run, so default records are a first run's file.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

/// The data folders (page 0).
struct FolderInfo {
    std::string FareFolder;  // Text2(0)
    std::string TapeFolder;  // Text2(1)
    bool operator==(const FolderInfo&) const = default;
};

/// Ticket-number labels and panel pictures (page 1).
struct PanelInfo {
    int16_t ShowLabels = 1;                                         // Check1
    std::array<uint32_t, 3> LabelColor{0x008000, 0x00C000, 0x00C000}; // Command5(0..2)
    int16_t LabelStyle = 0;                                         // Combo2
    int16_t LeadingZero = 0;                                        // Check2
    std::array<int16_t, 8> ImageOption{-1, 0, 0, -1, -1, 0, 0, -1}; // Option3(0..7)
    std::array<std::string, 3> ImageFile;                           // txtSelectPanel(0..2)
    bool operator==(const PanelInfo&) const = default;
};

/// Digit colours and information digits (page 2).
struct DegitInfo {
    std::array<uint32_t, 3> Color{0x808080, 0x969696, 0x72D2F8}; // Command8: back, unlit, lit
    std::array<int16_t, 5> InfoCheck{};                          // Check3(0..4)
    std::array<int16_t, 5> InfoList{};                           // Combo4(0..4)
    bool operator==(const DegitInfo&) const = default;
};

/// The stop-name display (page 3).
struct ChimeiInfo {
    uint32_t BackColor = 0x808080;     // Command9(0)
    uint32_t ForeColor = 0x00FFFF;     // Command9(1)
    int16_t FontMode = -1;             // Combo3
    int16_t FontBold = 0;              // Check4
    int16_t TsugiwaMode = -1;          // Combo6
    uint32_t TsugiwaColor = 0x00FFFF;  // Command9(2)
    int16_t TsugiwaFontMode = -1;      // Combo5
    int16_t TsugiwaBold = 0;           // Check5
    bool operator==(const ChimeiInfo&) const = default;
};

/// The sounds (page 4). The sound boxes are numbered 0, 1, 3 to 10; entry 2 stays empty.
struct SoundInfo {
    std::array<std::string, 11> SoundFile;       // txtSelectSound
    std::array<int16_t, 4> SoundChoice{-1, 0, -1, 0}; // Option2(0..3): one file or by value
    std::array<int16_t, 2> StepPlay{0, -1};      // Option6: synchronous, asynchronous
    std::array<int16_t, 2> AnnouncePlay{-1, 0};  // Option7: synchronous, asynchronous
    int16_t StepColumn = 0;                      // Combo1
    bool operator==(const SoundInfo&) const = default;
};

/// The ticket preview (page 5).
struct SeirikenInfo {
    int16_t UsePreview = 0;                        // chkUseSeiriPrev
    std::string PluginPath;                        // txtSeiriPlgDir
    std::array<int16_t, 3> DateOption{-1, 0, 0};   // Option4(0..2)
    std::string FixedDate;                         // Label10, "yyyy/mm/dd"
    bool operator==(const SeirikenInfo&) const = default;
};

/// The display window's position.
struct FormInfo {
    int32_t Left = 0;
    int32_t Top = 0;
    bool operator==(const FormInfo&) const = default;
};

/// The control panel's state.
struct CtrlDataInfo {
    int16_t BackPanel = 0;
    int32_t ScrollSpeed = 1;
    int32_t ScrollStartWait = 0;
    int16_t LateNight = 0;
    int16_t PreviewOpen = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    bool operator==(const CtrlDataInfo&) const = default;
};

/// One fare digit's format.
struct DegitFormat {
    int16_t Shift = 0;
    int16_t ZeroMode = 0;
    int16_t FillZero = 0;
    bool operator==(const DegitFormat&) const = default;
};

/// The six records the options dialog fills and takes.
struct OptionInfo {
    FolderInfo Folder;
    PanelInfo Panel;
    DegitInfo Degit;
    ChimeiInfo Chimei;
    SoundInfo Sound;
    SeirikenInfo Seiriken;
    bool operator==(const OptionInfo&) const = default;
};

/// Everything the settings file holds, in memory.
struct SettingsData {
    OptionInfo Option;
    CtrlDataInfo CtrlData;
    FormInfo Form;
    /// The colour chooser's custom-colour block, 68 bytes kept as they are.
    std::array<uint32_t, 17> CustColors{};
    /// Entry i - 1 belongs to Degit(i).
    std::array<DegitFormat, 30> Formats{};
    bool operator==(const SettingsData&) const = default;
};

inline constexpr int kTwipsPerPixel = 15;

/// Pixels to the file's unit for window positions (1/1440 inch: 15 per pixel at 96 dpi).
inline int32_t pixelsToTwips(int px) { return static_cast<int32_t>(px) * kTwipsPerPixel; }
/// The file's unit to whole pixels.
inline int twipsToPixels(int32_t twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

/// A window edge for the file: the value that was read from it while the window still stands
/// at the pixel that value gave (a stored value can lie between pixels), else the window's pixel.
inline int32_t edgeForFile(int px, const std::optional<int32_t>& read)
{
    return read && twipsToPixels(*read) == px ? *read : pixelsToTwips(px);
}
