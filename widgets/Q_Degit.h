#pragma once
// The segment digit display: a row of `Keta` cells that always show an unlit "8", with the
// value's characters lit over them, aligned on the right. The control draws on a persistent
// surface, and only when a redrawing setter, ResetDegit or ShowSetDlg asks it to.
#include "platform/qt/TextSurface.h"
#include "widgets/DegitFormat.h"
#include "widgets/PropertyBag.h"

#include <QWidget>
#include <cstdint>

class Q_Degit : public QWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kDefaultBaseForeColor = 0x00969696;
    static constexpr uint32_t kDefaultDegitForeColor = 0x0072D2F8;
    static constexpr uint32_t kDefaultBackColor = 0x00808080;

    /// A new instance with the default properties, 52 × 20 pixels, showing its background.
    explicit Q_Degit(QWidget* parent = nullptr);

    /// Opens the format dialog; stores what it leaves, redraws, returns its result (1 = OK).
    int32_t ShowSetDlg();

    uint32_t BaseForeColor() const { return BaseForeColor_; }
    /// Colour of the unlit segments (0x00BBGGRR); redraws.
    void setBaseForeColor(uint32_t colour);
    uint32_t DegitForeColor() const { return DegitForeColor_; }
    /// Colour of the lit characters; redraws.
    void setDegitForeColor(uint32_t colour);
    int16_t FillZero() const { return FillZero_; }
    /// Zero fill digits, at most `Keta`; shown at the next redraw.
    void setFillZero(int16_t value);
    int16_t ZeroMode() const { return ZeroMode_; }
    /// Zero display mode 0 to 3 (4 and above store 0, negatives stay); shown at the next redraw.
    void setZeroMode(int16_t value);
    int16_t Shift() const { return Shift_; }
    /// Unlit cells at the right end, 0 to Keta - 1; shown at the next redraw.
    void setShift(int16_t value);
    int16_t Keta() const { return Keta_; }
    /// Number of cells 1 to 15 (anything else stores 4); resizes and redraws.
    void setKeta(int16_t value);
    int16_t DegitSize() const { return DegitSize_; }
    /// Size class 1 to 3 (anything else stores 0); resizes and redraws.
    void setDegitSize(int16_t value);
    int16_t DegitStyle() const { return DegitStyle_; }
    /// Face 0 to 2, stored as given; redraws.
    void setDegitStyle(int16_t value);
    /// A copy of the value last set.
    DegitValue Value() const { return Value_; }
    /// The value to show, a number or a text; redraws.
    void setValue(const DegitValue& value);
    /// true lights every segment of every cell (lamp test); false blanks every cell.
    void ResetDegit(bool nMode);
    bool UserSet() const { return UserSet_; }
    /// Whether the owner may open the format dialog by double-click.
    void setUserSet(bool value);
    /// The control surface's window, the owner of the format dialog.
    QWidget* hwnd() { return this; }
    uint32_t BackColor() const { return surface_.backColor(); }
    /// Background of the surface; clears it and redraws.
    void setBackColor(uint32_t colour);

    /// Extra pixels after every character, fixed at creation by the platform version.
    int32_t CharExtra() const { return CharExtra_; }
    /// Whether the digits are drawn bold, fixed at creation by the platform version.
    bool DegitBold() const { return DegitBold_; }

    /// Loads saved properties as saved (no limits, no resize, no redraw; BackColor clears).
    void ReadProperties(const PropertyBag& bag);
    /// Saves the properties that differ from their defaults.
    void WriteProperties(PropertyBag& bag) const;

    /// The persistent surface as it was last drawn.
    const QImage& surfaceImage() const;
    /// The surface itself, which can draw what it shows at a larger size.
    const platform::TextSurface& surface() const
    {
        surface_.resize(size());
        return surface_;
    }

signals:
    /// The user double-clicked the control.
    void DblClick();
    /// A property was set: the saved properties of this instance have changed.
    void PropertyChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void DrawDegits();
    void resizeToCells();
    void record() { emit PropertyChanged(); }

    // Follows the control's size, also while the control is hidden (no resize events then).
    mutable platform::TextSurface surface_;
    uint32_t BaseForeColor_ = 0;
    uint32_t DegitForeColor_ = 0;
    int16_t FillZero_ = 0;
    int16_t ZeroMode_ = 0;
    int16_t Shift_ = 0;
    int16_t Keta_ = 0;
    int16_t DegitSize_ = 0;
    int16_t DegitStyle_ = 0;
    DegitValue Value_;
    bool UserSet_ = false;
    int32_t CharExtra_ = 0;
    bool DegitBold_ = false;
};
