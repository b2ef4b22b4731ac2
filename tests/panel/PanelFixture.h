#pragma once
// The program's windows after start-up (digits blanked, model defaults set) on the offscreen
// platform, with doubles for every service, a folder for picture files, and shorthands to
// read the labels and the board's face.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Override.h"
#include "platform/pictures/PictureLoader.h"
#include "route/frmCtl.h"
#include "settings/frmOption.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TempDir.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace testing_support {

class PanelTest : public ::testing::Test {
protected:
    PanelTest() { app.form1().Form_Load(); }

    Form1& board() { return app.form1(); }
    frmCtl& ctl() { return app.ctl(); }
    frmOption& opt() { return app.option(); }
    QLabel* label(int k) { return board().lblSeiriNum[static_cast<size_t>(k)]; }
    QColor labelColour(int k) { return label(k)->palette().color(QPalette::WindowText); }
    /// The number of labels 1 to 30 whose text colour is not c.
    int labelsNotIn(const QColor& c)
    {
        int n = 0;
        for (int k = 1; k <= 30; ++k)
            n += labelColour(k) == c ? 0 : 1;
        return n;
    }
    /// Writes a picture of one colour to the folder, in the format given (Qt's name for it).
    std::string writePicture(const std::string& name, QSize size, QColor colour, const char* format)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        const std::string path = dir.file(name);
        EXPECT_TRUE(img.save(QString::fromStdString(path), format)) << name;
        return path;
    }
    /// Whether the board's face picture is size big and shows colour c at (x, y).
    bool faceIs(QSize size, QColor c, int x = 1, int y = 1)
    {
        const QImage& face = board().Picture();
        return face.size() == size && QColor(face.pixel(x, y)) == c;
    }

    platform::Override<std::string> exe_{platform::services().exePath, "/opt/board/TVN-30"};
    FakeServices fakes;
    TempDir dir;
    AppWindows app;
};

} // namespace testing_support
