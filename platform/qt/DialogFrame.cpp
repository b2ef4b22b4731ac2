#include "platform/qt/DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {
namespace {

// Undoes a minimise of the dialog it watches while that dialog is shown.
class KeepShown final : public QObject {
public:
    static constexpr const char* kName = "platform::KeepShown";
    explicit KeepShown(QDialog* dialog) : QObject(dialog) { setObjectName(QLatin1String(kName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::WindowStateChange) {
            auto* dialog = static_cast<QDialog*>(watched);
            if (dialog->isVisible() && dialog->isMinimized()) {
                // After the state change has been handled: restoring inside it is undone again.
                QTimer::singleShot(0, dialog, [d = QPointer<QDialog>(dialog)] {
                    if (!d || !d->isVisible())
                        return;
                    d->setWindowState(d->windowState() & ~Qt::WindowMinimized);
                    d->show();
                    d->raise();
                    d->activateWindow();
                });
            }
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

void frameDialog(QDialog* dialog, QWidget* owner, bool closeBox)
{
    if (dialog->findChild<QObject*>(QLatin1String(KeepShown::kName), Qt::FindDirectChildrenOnly) == nullptr) {
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (closeBox)
            flags |= Qt::WindowCloseButtonHint;
        dialog->setWindowFlags(flags);
        dialog->installEventFilter(new KeepShown(dialog));
    }
    // A dialog made with its owner as parent is transient for it already; one made before its
    // owner (the options dialog) is given it here.
    dialog->winId();
    QWidget* ownerWindow = owner ? owner->window() : nullptr;
    if (ownerWindow)
        ownerWindow->winId();
    dialog->windowHandle()->setTransientParent(ownerWindow ? ownerWindow->windowHandle() : nullptr);
}

} // namespace platform
