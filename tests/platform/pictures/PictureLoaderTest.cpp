// The picture loader on real files: the formats the options offer, content over name, and the
// error numbers of its failures.
#include "platform/runtime/AppError.h"
#include "platform/runtime/Override.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/QtPicture.h"
#include "platform/runtime/Services.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

using testing_support::TempDir;

namespace {

int loadError(const std::string& path)
{
    try {
        platform::LoadPicture(path);
    } catch (const platform::AppError& e) {
        return e.number();
    }
    return 0;
}

// A bitmap header for a picture of w by h pixels at 24 bits, with no pixels behind it.
std::string bitmapHeader(int32_t w, int32_t h)
{
    std::string b = "BM";
    auto put32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&b](uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    put32(54); put32(0); put32(54);                    // file size (as written), reserved, pixel offset
    put32(40); put32(static_cast<uint32_t>(w)); put32(static_cast<uint32_t>(h));
    put16(1); put16(24); put32(0); put32(0);           // planes, bits, no compression, image size
    put32(3780); put32(3780); put32(0); put32(0);      // resolution, palette
    return b;
}

} // namespace

TEST(PictureLoader, ReadsTheOfferedFormatsByTheirContent)
{
    TempDir dir;
    struct Case { const char* name; const char* format; int tolerance; };
    // The name's extension does not decide: a PNG named .bmp is still read.
    const Case cases[] = {{"a.bmp", "BMP", 0}, {"a.jpg", "JPEG", 8}, {"png.bmp", "PNG", 0}};
    for (const Case& c : cases) {
        QImage img(QSize(40, 30), QImage::Format_RGB32);
        img.fill(QColor(200, 40, 90));
        ASSERT_TRUE(img.save(QString::fromStdString(dir.file(c.name)), c.format)) << c.name;
        const QImage loaded = platform::toImage(platform::LoadPicture(dir.file(c.name)));
        ASSERT_EQ(loaded.size(), QSize(40, 30)) << c.name;
        const QColor p(loaded.pixel(20, 15));
        EXPECT_LE(std::abs(p.red() - 200) + std::abs(p.green() - 40) + std::abs(p.blue() - 90), 3 * c.tolerance)
            << c.name;
    }
    // Qt writes no GIF: one red pixel, by hand (two-colour table, one LZW-coded pixel).
    const std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                          ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                          35);
    const QImage loaded = platform::toImage(platform::LoadPicture(dir.write("red.gif", gif)));
    ASSERT_EQ(loaded.size(), QSize(1, 1));
    EXPECT_EQ(QColor(loaded.pixel(0, 0)), QColor(Qt::red));
}

TEST(PictureLoader, FailuresCarryTheirNumbers)
{
    TempDir dir;
    const std::string pipe = dir.file("pipe.bmp");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case { std::string path; int number; };
    const Case cases[] = {
        {dir.file("gone.bmp"), 53},                                   // no such file
        {dir.file("nofolder/gone.bmp"), 76},                          // no such folder
        {std::string(), 53},                                          // no name at all
        {dir.path(), 75},                                             // a folder
        {dir.write("text.jpg", "this is no picture\r\n"), 481},       // not a picture
        {dir.write("empty.gif", ""), 481},                            // nothing in it
        {dir.write("cut.gif", std::string("GIF89a\x10\x00\x10\x00", 10)), 481}, // a header and no more
        {dir.write("huge.bmp", bitmapHeader(16000, 16000)), 7},       // more than the reader may hold
        {std::string("a\0b", 3), 52},                                 // a name cut short by a NUL
        {pipe, 75},                                                   // a named pipe, never waited on
        {"/dev/zero", 75},                                            // a device
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadError(c.path), c.number) << c.path;
}

TEST(PictureLoader, ADoubleTakesItsPlace)
{
    QImage img(QSize(3, 2), QImage::Format_RGB32);
    img.fill(Qt::green);
    {
        const platform::Override loader(platform::services().pictures, [&](const std::string& p) {
            EXPECT_EQ(p, "/any/where.gif");
            return platform::fromImage(img);
        });
        EXPECT_EQ(platform::toImage(platform::LoadPicture("/any/where.gif")), img);
    }
    EXPECT_EQ(loadError("/any/where.gif"), 76);
    EXPECT_TRUE(platform::toImage(platform::Picture()).isNull());
}
