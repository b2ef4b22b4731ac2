// The gallery draws every case of both controls and of the labels and writes its four sheets.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Gallery, WritesTheFourSheets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess p;
    p.start(QStringLiteral(TVN_GALLERY), {dir.path()});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    for (const char* sheet : {"degit.png", "faces.png", "chimei.png", "labels.png"}) {
        const QImage img(dir.filePath(QLatin1String(sheet)));
        EXPECT_GT(img.width(), 400) << sheet;
        EXPECT_GT(img.height(), 200) << sheet;
    }
}
