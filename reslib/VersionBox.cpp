#include "reslib/VersionBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace reslib {
namespace {
VersionBoxFn& fake()
{
    static VersionBoxFn f;
    return f;
}
} // namespace

void Call_dlg110(QWidget* owner, int kind, const std::string& text)
{
    if (fake()) {
        fake()(owner, kind, text);
        return;
    }
    QDialog box(owner);
    box.setObjectName(QStringLiteral("dlg110"));
    box.setWindowTitle(QStringLiteral("バージョン情報"));
    auto* layout = new QVBoxLayout(&box);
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

void setVersionBoxForTesting(VersionBoxFn fn) { fake() = std::move(fn); }

} // namespace reslib
