// A framed dialog belongs to its owner's window, asks for no minimise or maximise box, and is
// shown again at once when it is minimised while shown.
#include "platform/qt/DialogFrame.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <gtest/gtest.h>

TEST(DialogFrame, BelongsToItsOwnerAndComesBackWhenMinimised)
{
    QWidget owner;
    owner.show();
    for (bool closeBox : {true, false}) {
        QDialog dialog; // made without a parent, as the options dialog is
        platform::frameDialog(&dialog, &owner, closeBox);
        const Qt::WindowFlags f = dialog.windowFlags();
        EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), closeBox);
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());

        dialog.show();
        dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(dialog.isMinimized());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle()) << "kept when shown";

        // Hidden, it may be minimised: it holds nothing modal then.
        dialog.hide();
        dialog.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isMinimized());
    }
}

TEST(DialogFrame, LeavesTheControlsOfTheOwnerWithoutWindowsOfTheirOwn)
{
    // A message box is made with the window it belongs to as its parent.
    QWidget owner;
    QWidget* panel = new QWidget(&owner);
    QWidget* key = new QWidget(panel);
    owner.show();
    QDialog box(&owner);
    platform::frameDialog(&box, &owner);
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(box.windowHandle()->transientParent(), owner.windowHandle());
    for (QWidget* w : {panel, key})
        EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow) || w->internalWinId() != 0) << "a native window";
}
