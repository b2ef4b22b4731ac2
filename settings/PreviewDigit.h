#pragma once
// The digit-colour preview of the options dialog (Q_Degit1). It is made only here, so that the
// segment digit control can take this stand-in's place without touching the page.
#include <QWidget>
#include <cstdint>

/// Stand-in for the segment digit control until it exists: "123" in the lit colour over a row
/// of unlit "8", on the background colour.
class PreviewDigitStandIn : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    uint32_t BackColor() const { return back_; }
    uint32_t BaseForeColor() const { return base_; }
    uint32_t DegitForeColor() const { return lit_; }
    /// Sets the three colours (0x00BBGGRR) and redraws.
    void setColours(uint32_t back, uint32_t base, uint32_t lit);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    uint32_t back_ = 0x808080;
    uint32_t base_ = 0x969696;
    uint32_t lit_ = 0x72D2F8;
};

using PreviewDigit = PreviewDigitStandIn;

/// Makes the preview at its place: size class 0, showing "123", no format dialog.
PreviewDigit* makePreviewDigit(QWidget* parent);

/// Shows the three digit colours (background, unlit, lit) on the preview at once.
void setPreviewColours(PreviewDigit* digit, uint32_t back, uint32_t base, uint32_t lit);
