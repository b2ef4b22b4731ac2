// Every page's controls copied into the settings records and back.
#include "settings/frmOption.h"

#include "app/AppWindows.h"
#include "platform/qt/ControlValues.h"
#include "platform/qt/Controls.h"
#include "route/frmCtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform;

namespace {

// Both helpers convert between Qt's text and the UTF-8 strings of the records, so Japanese file
// names survive the round trip.
std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }
void setTextOf(QLineEdit* box, const std::string& utf8) { box->setText(QString::fromStdString(utf8)); }

// The sound boxes by number; there is no box 2.
constexpr size_t kSoundBoxes[10] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10};

} // namespace

// Collects the current state of the controls into a fresh record and changes nothing on screen.
// Array positions equal control numbers, so ImageOption[7] is Option3[7]; SetOptionInfo relies on
// the same numbering to put each value back.
OptionInfo frmOption::GetOptionInfo() const
{
    OptionInfo o;
    o.Folder.FareFolder = textOf(Text2[0]);
    o.Folder.TapeFolder = textOf(Text2[1]);

    o.Panel.ShowLabels = checkState(Check1);
    for (size_t i = 0; i < 3; ++i)
        o.Panel.LabelColor[i] = Command5[i]->colour();
    o.Panel.LabelStyle = listIndex(Combo2);
    o.Panel.LeadingZero = checkState(Check2);
    for (size_t i = 0; i < 8; ++i)
        o.Panel.ImageOption[i] = optionFlag(Option3[i]);
    for (size_t i = 0; i < 3; ++i)
        o.Panel.ImageFile[i] = textOf(txtSelectPanel[i]);

    for (size_t i = 0; i < 3; ++i)
        o.Degit.Color[i] = Command8[i]->colour();
    for (size_t i = 0; i < 5; ++i) {
        o.Degit.InfoCheck[i] = checkState(Check3[i]);
        o.Degit.InfoList[i] = listIndex(Combo4[i]);
    }

    // Command9 holds three unrelated colours: 0 is the background, 1 the text and 2 the
    // TsugiwaColor. Their order must match the one in SetOptionInfo.
    o.Chimei.BackColor = Command9[0]->colour();
    o.Chimei.ForeColor = Command9[1]->colour();
    o.Chimei.FontMode = listIndex(Combo3);
    o.Chimei.FontBold = checkState(Check4);
    o.Chimei.TsugiwaMode = listIndex(Combo6);
    o.Chimei.TsugiwaColor = Command9[2]->colour();
    o.Chimei.TsugiwaFontMode = listIndex(Combo5);
    o.Chimei.TsugiwaBold = checkState(Check5);

    // Goes through the list of existing boxes, not 0 to 10, because textOf would dereference the
    // null pointer in slot 2. SoundFile[2] keeps its initial value.
    for (size_t i : kSoundBoxes)
        o.Sound.SoundFile[i] = textOf(txtSelectSound[i]);
    // Entries 0 and 1 are the step sound's choice, 2 and 3 the pre-announcement sound's.
    for (size_t i = 0; i < 4; ++i)
        o.Sound.SoundChoice[i] = optionFlag(Option2[i]);
    for (size_t i = 0; i < 2; ++i) {
        o.Sound.StepPlay[i] = optionFlag(Option6[i]);
        o.Sound.AnnouncePlay[i] = optionFlag(Option7[i]);
    }
    o.Sound.StepColumn = listIndex(Combo1);

    o.Seiriken.UsePreview = checkState(chkUseSeiriPrev);
    o.Seiriken.PluginPath = textOf(txtSeiriPlgDir);
    for (size_t i = 0; i < 3; ++i)
        o.Seiriken.DateOption[i] = optionFlag(Option4[i]);
    o.Seiriken.FixedDate = Label10->text().toStdString();
    return o;
}

// Puts a record back page by page. The order matters where a later step reads controls that an
// earlier one filled: the panel picture, the digit preview and the plug-in each come after the
// values they depend on.
void frmOption::SetOptionInfo(const OptionInfo& o)
{
    // Setting a check box or an option button runs its click reactions, as a user's click does.
    setTextOf(Text2[0], o.Folder.FareFolder);
    setTextOf(Text2[1], o.Folder.TapeFolder);
    // Check1_Click follows when this changes the box, enabling or disabling the label settings.
    setCheckState(Check1, o.Panel.ShowLabels);
    for (size_t i = 0; i < 3; ++i)
        setColourValue(Command5[i], o.Panel.LabelColor[i]);
    setListIndex(Combo2, o.Panel.LabelStyle);
    setCheckState(Check2, o.Panel.LeadingZero);
    // The main choice, 0 and 1, goes first, then the pairs for OFF (7, 6), ON1 (3, 2) and ON2 (4,
    // 5), with the built-in button leading each pair.
    for (size_t i : {0u, 1u, 7u, 6u, 3u, 2u, 4u, 5u})
        setOptionFlag(Option3[i], o.Panel.ImageOption[i]);
    for (size_t i = 0; i < 3; ++i)
        setTextOf(txtSelectPanel[i], o.Panel.ImageFile[i]);

    // The panel picture and label colour follow the restored choices.
    frmCtl& ctl = app_.ctl();
    // Passes the backlight state already selected, so the selection stays and its effects are
    // applied again. It must come after the colours, image choices and file names above, or it
    // would show the old ones.
    ctl.Option4_Click(ctl.SelectedBacklight());

    for (size_t i = 0; i < 3; ++i)
        setColourValue(Command8[i], o.Degit.Color[i]);
    // The info rows are not restored in numeric order, but each index still pairs a control with
    // the record entry of the same number.
    setCheckState(Check3[0], o.Degit.InfoCheck[0]);
    setListIndex(Combo4[0], o.Degit.InfoList[0]);
    setCheckState(Check3[4], o.Degit.InfoCheck[4]);
    setCheckState(Check3[1], o.Degit.InfoCheck[1]);
    setListIndex(Combo4[1], o.Degit.InfoList[1]);
    setCheckState(Check3[2], o.Degit.InfoCheck[2]);
    setListIndex(Combo4[2], o.Degit.InfoList[2]);
    setCheckState(Check3[3], o.Degit.InfoCheck[3]);
    setListIndex(Combo4[4], o.Degit.InfoList[4]);
    setListIndex(Combo4[3], o.Degit.InfoList[3]);
    // Reads the colours from the buttons, so it has to follow the loop that restores Command8.
    setPreviewColours(Q_Degit1, Command8[0]->colour(), Command8[1]->colour(), Command8[2]->colour());

    setColourValue(Command9[0], o.Chimei.BackColor);
    setColourValue(Command9[1], o.Chimei.ForeColor);
    setListIndex(Combo3, o.Chimei.FontMode);
    setCheckState(Check4, o.Chimei.FontBold);
    setListIndex(Combo6, o.Chimei.TsugiwaMode);
    setColourValue(Command9[2], o.Chimei.TsugiwaColor);
    setListIndex(Combo5, o.Chimei.TsugiwaFontMode);
    setCheckState(Check5, o.Chimei.TsugiwaBold);

    const SoundInfo& s = o.Sound;
    setTextOf(txtSelectSound[0], s.SoundFile[0]);
    setTextOf(txtSelectSound[1], s.SoundFile[1]);
    setOptionFlag(Option6[0], s.StepPlay[0]);
    setOptionFlag(Option6[1], s.StepPlay[1]);
    setOptionFlag(Option2[0], s.SoundChoice[0]);
    setOptionFlag(Option2[1], s.SoundChoice[1]);
    // Box 7 is the fixed step sound; 8 to 10 below are those for the values 1 to 3.
    setTextOf(txtSelectSound[7], s.SoundFile[7]);
    setListIndex(Combo1, s.StepColumn);
    for (size_t i : {8u, 9u, 10u})
        setTextOf(txtSelectSound[i], s.SoundFile[i]);
    setOptionFlag(Option7[0], s.AnnouncePlay[0]);
    setOptionFlag(Option7[1], s.AnnouncePlay[1]);
    setOptionFlag(Option2[2], s.SoundChoice[2]);
    setOptionFlag(Option2[3], s.SoundChoice[3]);
    // Box 3 is the fixed pre-announcement sound, and 4 to 6 are those for the values 1 to 3.
    for (size_t i : {3u, 4u, 5u, 6u})
        setTextOf(txtSelectSound[i], s.SoundFile[i]);

    // A change here shows or hides the plug-in and date frames through chkUseSeiriPrev_Click. If
    // the saved value equals the present one nothing is toggled, and the frames already match.
    setCheckState(chkUseSeiriPrev, o.Seiriken.UsePreview);
    // Filling the box loads nothing by itself; the SetPlgin call at the end reads the path back
    // from it.
    setTextOf(txtSeiriPlgDir, o.Seiriken.PluginPath);
    for (size_t i = 0; i < 3; ++i)
        setOptionFlag(Option4[i], o.Seiriken.DateOption[i]);
    Label10->setText(QString::fromStdString(o.Seiriken.FixedDate));

    // The plug-in's properties, notes, ticket size and company names follow the restored path;
    // one that no longer loads leaves them empty, without a message.
    SetPlgin(txtSeiriPlgDir->text().toStdString());
}
