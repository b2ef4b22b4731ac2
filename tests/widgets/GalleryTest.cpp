// The gallery draws every case of both controls and of the board's labels and writes its four
// sheets, each showing what they draw: lit and unlit segments, LED dots in the name's and the
// prefix's colours, the labels' green over the panel.
#include "platform/qt/VbColor.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// How many pixels of the sheet have each of the colours asked for (0x00BBGGRR).
std::map<uint32_t, int> pixelsOf(const QImage& sheet, std::initializer_list<uint32_t> colours)
{
    std::map<uint32_t, int> counts;
    for (uint32_t c : colours)
        counts[c] = 0;
    const QImage img = sheet.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const auto it = counts.find(platform::toVbColor(QColor(line[x])));
            if (it != counts.end())
                ++it->second;
        }
    }
    return counts;
}

} // namespace

TEST(Gallery, SheetsShowWhatTheControlsDraw)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.start(QStringLiteral(TVN_GALLERY), {dir.path()});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    constexpr uint32_t kLit = 0x0072D2F8, kUnlitDigit = 0x00969696, kUnlitFace = 0x00404040;
    constexpr uint32_t kName = 0x0080C0FF, kPrefix = 0x0079B9FF, kLabel = 0x00008000;
    struct Sheet {
        const char* file;
        std::initializer_list<uint32_t> colours;
        int atLeast; // pixels of each colour: a few figures' or characters' worth
    };
    const Sheet sheets[] = {
        {"degit.png", {kLit, kUnlitDigit}, 20000},
        {"faces.png", {kLit, kUnlitFace}, 20000},
        {"chimei.png", {kName, kPrefix}, 2000},
        {"labels.png", {kLabel, kLit}, 2000},
    };
    for (const Sheet& s : sheets) {
        const QImage img(dir.filePath(QLatin1String(s.file)));
        ASSERT_FALSE(img.isNull()) << s.file;
        for (const auto& [colour, n] : pixelsOf(img, s.colours))
            EXPECT_GE(n, s.atLeast) << s.file << " colour " << std::hex << colour;
    }
}
