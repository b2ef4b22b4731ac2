// The program's icon: compiled in at every size it is installed at, each the same as what
// tools/iconart draws today, and a board, not a blank: opaque in the middle, clear at a corner.
#include "assets/Assets.h"
#include "tools/iconart/IconArt.h"

#include <QIcon>
#include <gtest/gtest.h>

TEST(ProgramIcon, EverySizeIsCompiledInAsTheToolDrawsIt)
{
    const QIcon icon = programIcon();
    for (const int size : iconart::kIconSizes) {
        SCOPED_TRACE(testing::Message() << size << " px");
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage stored = QImage(QStringLiteral(":/assets/icon/tvn-30-%1.png").arg(size))
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = iconart::drawIcon(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(stored.size(), QSize(size, size));
        EXPECT_EQ(stored, drawn) << "redraw assets/icon/ with scripts/make-icon";
        EXPECT_EQ(qAlpha(stored.pixel(size / 2, size / 2)), 255);
        EXPECT_EQ(qAlpha(stored.pixel(size - 1, 0)), 0);
    }
}

// The icon reads its pictures when asked; what it gives is what an icon holding every file
// gives, at the stored sizes and between them, in every mode.
TEST(ProgramIcon, AnswersAsAnIconHoldingEveryFile)
{
    QIcon held;
    for (const int size : iconart::kIconSizes)
        held.addFile(QStringLiteral(":/assets/icon/tvn-30-%1.png").arg(size), QSize(size, size));
    const QIcon icon = programIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), held.availableSizes());
    for (const int size : {16, 32, 40, 48, 64, 100, 128, 256, 512})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            SCOPED_TRACE(testing::Message() << size << " px, mode " << mode);
            const QSize asked(size, size);
            EXPECT_EQ(icon.actualSize(asked, mode), held.actualSize(asked, mode));
            EXPECT_EQ(icon.pixmap(asked, mode).toImage(), held.pixmap(asked, mode).toImage());
        }
}
