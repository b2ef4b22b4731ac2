#pragma once
// The speech engine's voice dialog: speed, pitch, volume and the voice variant, a button that
// speaks a sample with the values as they stand, OK and Cancel.
#include "platform/speech/EspeakVoice.h"

#include <QDialog>
#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace platform {

class VoiceDialog : public QDialog {
    Q_OBJECT
public:
    /// The sentence the sample button speaks.
    static constexpr const char* kSample = "次は、市役所前です。お降りの方はお知らせください。";

    using SpeakFn = std::function<void(const VoiceParams& params)>;

    /// The variant list is shown only when the synthesiser offers variants of the voice.
    VoiceDialog(QWidget* owner, const QString& title, const VoiceParams& params,
                const std::vector<VoiceVariant>& variants, SpeakFn speakSample);

    /// The values as the dialog shows them.
    VoiceParams params() const;

    QSlider* sldSpeed = nullptr;
    QSlider* sldPitch = nullptr;
    QSlider* sldVolume = nullptr;
    QComboBox* cboVariant = nullptr; ///< null when there is no choice
    QPushButton* cmdSample = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QSlider* addSlider(QGridLayout* grid, int row, const QString& name, const QString& caption, int lo, int hi,
                       int value);

    SpeakFn speakSample_;
};

} // namespace platform
