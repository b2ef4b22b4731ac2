#include "reslib/VersionBox.h"

#include "platform/qt/DialogFrame.h"
#include "reslib/Dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace reslib {
void Call_dlg110(QWidget* owner, int kind, const std::string& text)
{
    if (const auto& fake = dialogs().version) {
        fake(owner, kind, text);
        return;
    }
    QDialog box(owner);
    platform::frameDialog(&box, owner);
    box.setObjectName(QStringLiteral("dlg110"));
    box.setWindowTitle(QStringLiteral("バージョン情報"));
    auto* layout = new QVBoxLayout(&box);
    // The label and buttons get no parent here; adding them to the layout makes the box their
    // owner, so they are destroyed with it on return.
    auto* label = new QLabel(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    label->setObjectName(QStringLiteral("lblVersion"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.setModal(true);
    box.exec();
}

} // namespace reslib
