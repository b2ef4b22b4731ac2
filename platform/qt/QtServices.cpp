/*
 * Implements the message, wait and shell services with Qt and plugs them into the table that
 * services() returns. Callers reach these objects through that table, so installQtServices has to
 * run before its pointers are used. A message box and a sleep each run a nested event loop: the
 * call blocks its caller while timers and repaints go on.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/DialogFrame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

class QtMessages final : public MessageService {
public:
    MsgAnswer show(const Message& m) override
    {
        QMessageBox box(QApplication::activeWindow());
        frameDialog(&box, QApplication::activeWindow());
        box.setWindowTitle(QString::fromStdString(m.title));
        box.setText(QString::fromStdString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        switch (m.icon) {
        case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        // Any other value of buttons falls through to the single OK button below.
        if (m.buttons == MsgButtons::YesNo) {
            QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            // Escape or closing the window counts as this button, so a dismissed question answers
            // No.
            box.setEscapeButton(no);
            box.exec();
            return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
        }
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return MsgAnswer::Ok;
    }
};

class QtWaits final : public WaitService {
public:
    void sleep(int ms) override
    {
        // A nested loop that leaves user input queued: windows repaint, clicks wait.
        QEventLoop loop;
        // A negative time becomes 0, which still makes one trip through the event loop.
        QTimer::singleShot(ms < 0 ? 0 : ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // User input is included here, unlike in sleep, so a click handler can run before this
    // returns.
    void doEvents() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

class QtShell final : public ShellService {
public:
    void openFolder(const std::string& path) override
    {
        // Only an existing folder is shown; a file named there is never run.
        QFileInfo info(QString::fromStdString(path));
        if (path.empty() || !info.isDir())
            return;
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
};

} // namespace

void installQtServices()
{
    // Function-local statics live until the program exits, so the stored pointers stay valid; a
    // second call stores the same ones.
    static QtMessages messages;
    static QtWaits waits;
    static QtShell shell;
    services().messages = &messages;
    services().waits = &waits;
    services().shell = &shell;
}

} // namespace platform
