#include "reslib/FormatDialog.h"

#include "platform/qt/Controls.h"
#include "platform/qt/DialogFrame.h"
#include "reslib/Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace reslib {
namespace {
// std::clamp requires lo <= hi; raising hi to lo keeps that true whatever limits are passed.
int clampTo(int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); }

} // namespace

const char* zeroModeText(int mode)
{
    switch (mode) {
    case 0: return "0 を表示しない（0 と空欄は消灯）";
    case 1: return "0 を表示する（0 と空欄は 0 を点灯）";
    case 2: return "0 は消灯、-1 を 0 と表示する";
    case 3: return "0・-1・空欄をすべて 0 と表示する";
    default: return "";
    }
}

int32_t Call_dlg100(QWidget* owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)
{
    if (const auto& fake = dialogs().format)
        return fake(owner, keta, zeroMode, shift, fillZero);

    // A width of zero or less counts as one cell, so the upper limit of the shift, cells - 1,
    // cannot go negative.
    const int cells = std::max<int>(keta, 1);
    QDialog dlg(owner ? owner->window() : nullptr);
    platform::frameDialog(&dlg, owner);
    dlg.setWindowTitle(QStringLiteral("表示形式の設定"));
    platform::nameControl(&dlg, QStringLiteral("dlg100"), QStringLiteral("表示形式の設定"));

    auto* zero = new QComboBox(&dlg);
    // Items are added in mode order, so the index in the box is the mode itself, both when it is
    // preset and when it is read back.
    for (int m = 0; m <= 3; ++m)
        zero->addItem(QString::fromUtf8(zeroModeText(m)));
    zero->setCurrentIndex(clampTo(zeroMode, 0, 3));
    platform::nameControl(zero, QStringLiteral("cmbZeroMode"), QStringLiteral("ゼロの表示"));

    auto* sh = new QSpinBox(&dlg);
    sh->setRange(0, cells - 1);
    // With 4 cells a shift of 9 opens as 3, and confirming the dialog untouched then returns 3.
    sh->setValue(clampTo(shift, 0, cells - 1));
    sh->setSuffix(QStringLiteral(" 桁"));
    platform::nameControl(sh, QStringLiteral("spnShift"), QStringLiteral("右端から空ける桁数"));

    auto* fill = new QSpinBox(&dlg);
    fill->setRange(0, cells);
    fill->setValue(clampTo(fillZero, 0, cells));
    fill->setSuffix(QStringLiteral(" 桁"));
    // Qt shows this text in place of the minimum, so a fill of 0 reads as words instead of a digit
    // count.
    fill->setSpecialValueText(QStringLiteral("埋めない"));
    platform::nameControl(fill, QStringLiteral("spnFillZero"), QStringLiteral("0 で埋める桁数"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("ゼロの表示："), zero);
    form->addRow(QStringLiteral("右端から空ける桁数："), sh);
    form->addRow(QStringLiteral("0 で埋める桁数："), fill);

    auto* buttons = new QDialogButtonBox(&dlg);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    platform::nameControl(ok, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    platform::nameControl(cancel, QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"));
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dlg);
    auto* note = new QLabel(QStringLiteral("表示桁数：%1 桁").arg(keta), &dlg);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);

    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return 0;
    zeroMode = static_cast<int16_t>(zero->currentIndex());
    shift = static_cast<int16_t>(sh->value());
    fillZero = static_cast<int16_t>(fill->value());
    return 1;
}

} // namespace reslib
