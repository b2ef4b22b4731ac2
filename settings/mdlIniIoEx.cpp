#include "settings/mdlIniIoEx.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Services.h"
#include "route/frmCtl.h"
#include "settings/ExactTexts.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsPlace.h"
#include "settings/frmOption.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <filesystem>
#include <new>

using platform::AppError;
namespace err = platform::err;

namespace mdlIniIoEx {
namespace {

// No layout of 19 texts of at most 32767 bytes comes near this: the rest of a larger file
// is never read, as the reader ignores what follows the last entry.
constexpr size_t kMaxFileBytes = 1 << 20;

void showError(int number, const std::string& description)
{
    platform::msgBox("エラー Code:" + std::to_string(number) + "\r\n内容:" + description, AppWindows::title());
}

// Runs one part of a load or save; false when it failed and the user has been told.
template <class Step>
bool reported(Step step)
{
    try {
        step();
        return true;
    } catch (const AppError& e) {
        showError(e.number(), e.description());
    } catch (const std::bad_alloc&) {
        showError(err::OutOfMemory, platform::errorDescription(err::OutOfMemory));
    }
    return false;
}

void pushToBoard(AppWindows& app, const SettingsData& d)
{
    Form1& board = app.form1();
    const DegitInfo& colours = d.Option.Degit;
    auto paint = [&](Q_Degit* digit) {
        digit->setBackColor(colours.Color[0]);
        digit->setBaseForeColor(colours.Color[1]);
        digit->setDegitForeColor(colours.Color[2]);
    };
    const auto digits = board.FareDigits();
    for (size_t i = 0; i < digits.size(); ++i) {
        Q_Degit* digit = digits[i];
        const DegitFormat& f = d.Formats[i];
        digit->setZeroMode(f.ZeroMode);
        digit->setShift(f.Shift);
        digit->setFillZero(f.FillZero);
        paint(digit);
        digit->setValue(DegitValue(" "));
    }
    for (Q_Degit* clock : board.TimeDegit)
        paint(clock);

    const ChimeiInfo& c = d.Option.Chimei;
    ChimeiCtl_C2* name = board.ChimeiCtl;
    name->setBackColor(c.BackColor);
    name->setForeColor(c.ForeColor);
    name->setTsugiwaMode(c.TsugiwaMode);
    name->setTsugiwaColor(c.TsugiwaColor);
    name->setTsugiwaBold(c.TsugiwaBold != 0);
    name->setTsugiwaFontMode(c.TsugiwaFontMode);
}

} // namespace

SettingsData& Records()
{
    static SettingsData records;
    return records;
}

reslib::CustColorBlock& CustColors() { return Records().CustColors; }

void LoadSettings(AppWindows& app)
{
    const std::string path = settingsFileToRead();
    if (path.empty())
        return;
    std::string bytes;
    try {
        bytes = platform::readFileHead(path, kMaxFileBytes);
    } catch (const AppError& e) {
        // A file that went or a name that cannot be a file is no settings file: a first run.
        if (e.number() == err::FileNotFound || e.number() == err::BadFileName)
            return;
        showError(e.number(), e.description());
        return;
    }
    // The whole file first: a file that cannot be read pushes nothing.
    if (!reported([&] { Records() = decodeSettings(bytes); }))
        return;
    try {
        restoreExactTexts(Records(), platform::readFileHead(exactTextsFile(platform::fileLinkedTo(path)), kMaxFileBytes));
    } catch (const AppError&) {
        // None beside it (or none that can be read): the settings file's texts are all there is.
    }

    const SettingsData& d = Records();
    reported([&] {
        pushToBoard(app, d);
        app.option().SetOptionInfo(d.Option);
        app.ctl().SetCtrlDataInfo(d.CtrlData);
        app.form1().SetFormInfo(d.Form);
        app.option().SetProp();
    });
}

void SaveSettings(AppWindows& app)
{
    reported([&] {
        SettingsData& d = Records();
        Form1& board = app.form1();
        const auto digits = board.FareDigits();
        for (size_t i = 0; i < digits.size(); ++i)
            d.Formats[i] = {digits[i]->Shift(), digits[i]->ZeroMode(), digits[i]->FillZero()};
        d.Option = app.option().GetOptionInfo();
        d.CtrlData = app.ctl().GetCtrlDataInfo();
        d.Form = board.GetFormInfo();

        const std::string bytes = encodeSettings(d);
        const std::string path = settingsFileToWrite();
        if (path.empty())
            throw AppError(err::PathNotFound);
        platform::makeFolders(std::filesystem::path(path).parent_path().string());
        platform::replaceFileAtomically(path, bytes);
        // Beside the file the settings reach, so that whoever reads that file finds them too.
        const std::string side = exactTextsFile(platform::fileLinkedTo(path));
        const std::string exact = encodeExactTexts(d);
        if (!exact.empty()) {
            platform::replaceFileAtomically(side, exact);
        } else {
            std::error_code ec;
            std::filesystem::remove(side, ec); // nothing left that the settings file cannot hold
        }
    });
}

} // namespace mdlIniIoEx
