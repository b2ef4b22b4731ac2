#pragma once
// An option button whose caption wraps onto several lines inside its box, as the long
// captions of the options dialog need.
#include <QRadioButton>

namespace platform {

class WrapOption : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* e) override;
    /// The whole box takes the click, not only the first line of the caption.
    bool hitButton(const QPoint& pos) const override;
};

} // namespace platform
