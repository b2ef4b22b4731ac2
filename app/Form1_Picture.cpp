// The board's picture, to the clipboard or a PNG file, at the size the board is drawn.
#include "app/BoardCanvas.h"
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/runtime/Services.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPixmap>

QImage Form1::BoardPicture() const
{
    // The canvas is hidden in the window at zoom 1 with a pixel ratio of 1; then the window itself
    // is grabbed, with its child widgets.
    if (canvas_ && canvas_->isVisible())
        return canvas_->render(canvas_->deviceScale());
    // grab() is not const, hence the cast.
    return const_cast<Form1*>(this)->grab(QRect(0, 0, kWidth, kHeight)).toImage();
}

void Form1::CopyBoardPicture() { QGuiApplication::clipboard()->setImage(BoardPicture()); }

// The format is named, so the file is PNG whatever its ending.
bool Form1::SaveBoardPicture(const QString& path) const { return !path.isEmpty() && BoardPicture().save(path, "PNG"); }

void Form1::saveBoardPictureAs()
{
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("表示の画像を保存"), QString(),
                                                QStringLiteral("PNG 画像 (*.png)"));
    if (path.isEmpty())
        return;
    // A name typed as board becomes board.png, while board.PNG stays as it is.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!SaveBoardPicture(path))
        platform::msgBox("画像を保存できませんでした: " + path.toStdString(), AppWindows::title(),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}
