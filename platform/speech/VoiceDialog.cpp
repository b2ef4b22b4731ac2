/*
 * Builds the dialog that edits a set of voice parameters and lets the user hear them. The
 * constructor fills the controls from the clamped parameters, and params() reads them back, both
 * for each sample and for the caller once the dialog closes. The controls are the only store of
 * the edited values; nothing is saved here, and the caller decides what an accepted or rejected
 * dialog means.
 */
#include "platform/speech/VoiceDialog.h"

#include "platform/qt/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

VoiceDialog::VoiceDialog(QWidget* owner, const QString& title, const VoiceParams& params,
                         const std::vector<VoiceVariant>& variants, SpeakFn speakSample)
    : QDialog(owner), speakSample_(std::move(speakSample))
{
    setObjectName(QStringLiteral("VoiceDialog"));
    setWindowTitle(title);
    setModal(true);
    // Clamped first, so the sliders and the numbers beside them start from the same values.
    const VoiceParams p = params.clamped();

    auto* grid = new QGridLayout;
    sldSpeed = addSlider(grid, 0, QStringLiteral("sldSpeed"), QStringLiteral("速さ"), VoiceParams::kMinRate,
                         VoiceParams::kMaxRate, p.rate);
    sldPitch = addSlider(grid, 1, QStringLiteral("sldPitch"), QStringLiteral("高さ"), VoiceParams::kMinPitch,
                         VoiceParams::kMaxPitch, p.pitch);
    sldVolume = addSlider(grid, 2, QStringLiteral("sldVolume"), QStringLiteral("音量"), VoiceParams::kMinVolume,
                          VoiceParams::kMaxVolume, p.volume);
    // Without variants cboVariant stays null, and params() returns an empty variant, the plain
    // voice.
    if (!variants.empty()) {
        auto* caption = new QLabel(QStringLiteral("声の種類"));
        cboVariant = new QComboBox;
        nameControl(cboVariant, QStringLiteral("cboVariant"), QStringLiteral("声の種類"));
        // The plain voice comes first and carries an empty id, which is what VoiceParams::variant
        // holds for it.
        cboVariant->addItem(QStringLiteral("標準"), QString());
        for (const VoiceVariant& v : variants)
            cboVariant->addItem(QString::fromStdString(v.name), QString::fromStdString(v.id));
        // With f1 and f2 offered, a stored f2 is found at index 2, after the plain voice. An id
        // that is not in the list gives -1 and falls back to index 0.
        const int at = cboVariant->findData(QString::fromStdString(p.variant));
        cboVariant->setCurrentIndex(at < 0 ? 0 : at);
        caption->setBuddy(cboVariant);
        grid->addWidget(caption, 3, 0);
        grid->addWidget(cboVariant, 3, 1, 1, 2);
    }

    cmdSample = new QPushButton(QStringLiteral("試聴"));
    nameControl(cmdSample, QStringLiteral("cmdSample"), QStringLiteral("試聴"));
    cmdOk = new QPushButton(QStringLiteral("OK"));
    nameControl(cmdOk, QStringLiteral("cmdOk"), QStringLiteral("OK"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"));
    nameControl(cmdCancel, QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"));
    // The values are read at the click, so a sample follows the sliders as they stand. this-> is
    // needed because the constructor's argument params hides the method.
    connect(cmdSample, &QPushButton::clicked, this, [this] {
        if (speakSample_)
            speakSample_(this->params());
    });
    // OK only closes the dialog with Accepted; the caller then fetches the values through
    // params().
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSample);
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    // Adding the grid and the buttons to the dialog's own layout makes the dialog the parent of
    // their widgets, which were created without one and are deleted with it.
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

QSlider* VoiceDialog::addSlider(QGridLayout* grid, int row, const QString& name, const QString& caption, int lo, int hi,
                                int value)
{
    auto* label = new QLabel(caption);
    auto* slider = new QSlider(Qt::Horizontal);
    nameControl(slider, name, caption);
    // The range must come before the value: a new slider spans 0 to 99 and would cut a rate of 175
    // down to 99.
    slider->setRange(lo, hi);
    slider->setValue(value);
    // A page step is a tenth of the range: 37 for the rate (80 to 450), 10 for the pitch, 20 for
    // the volume. The lower bound of 1 keeps a range narrower than ten movable.
    slider->setPageStep(std::max(1, (hi - lo) / 10));
    auto* shown = new QLabel(QString::number(value));
    shown->setMinimumWidth(32);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Connected after setValue(), so the label gets its first number from its constructor. As the
    // context object, the label ends the connection when it is destroyed.
    connect(slider, &QSlider::valueChanged, shown, [shown](int v) { shown->setText(QString::number(v)); });
    label->setBuddy(slider);
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(shown, row, 2);
    return slider;
}

VoiceParams VoiceDialog::params() const
{
    VoiceParams p;
    p.rate = sldSpeed->value();
    p.pitch = sldPitch->value();
    p.volume = sldVolume->value();
    // The combo box exists only when variants were offered; its item data is the id, not the name
    // shown.
    if (cboVariant)
        p.variant = cboVariant->currentData().toString().toStdString();
    return p;
}

} // namespace platform
