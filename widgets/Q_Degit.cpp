/*
 * Draws a fixed number of digit cells into an off-screen surface and copies that surface to the
 * screen on paint. Setters store a value, most through a limit, and emit PropertyChanged. Those
 * that affect the picture at once then call DrawDegits, which rebuilds the whole surface from the
 * current fields. Painting never formats digits, so a field changed without DrawDegits stays
 * invisible until the next redraw. Loading fills the fields directly, bypassing limits and
 * signals.
 */
#include "widgets/Q_Degit.h"

#include "platform/runtime/Version.h"
#include "reslib/FormatDialog.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <utility>

Q_Degit::Q_Degit(QWidget* parent) : QWidget(parent), surface_(QSize(52, 20), kDefaultBackColor)
{
    // Qt does not erase the background first, so paintEvent has to cover every exposed pixel from
    // the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    platform::OsVersionInfo info;
    platform::GetVersionExA(info);
    const DegitRendering r = degitRenderingFor(info.dwPlatformId, info.dwMajorVersion);
    CharExtra_ = r.charExtra;
    DegitBold_ = r.bold;
    resize(52, 20);
    DrawDegits(); // Keta is still 0: selects the type and clears the surface

    // A new instance takes the defaults; neither this nor loading redraws.
    BaseForeColor_ = kDefaultBaseForeColor;
    DegitForeColor_ = kDefaultDegitForeColor;
    Keta_ = 4;
    UserSet_ = true;
}

int32_t Q_Degit::ShowSetDlg()
{
    // Works on copies, so the fields change only after the dialog has returned.
    int16_t zeroMode = ZeroMode_, shift = Shift_, fillZero = FillZero_;
    const int32_t result = reslib::Call_dlg100(hwnd(), Keta_, zeroMode, shift, fillZero);
    // Taken as the dialog left them: no limits, and not recorded.
    ZeroMode_ = zeroMode;
    Shift_ = shift;
    FillZero_ = fillZero;
    DrawDegits();
    return result;
}

void Q_Degit::setBaseForeColor(uint32_t colour)
{
    BaseForeColor_ = colour;
    // Directly connected listeners run here, before the redraw: they read the new colour, while
    // the surface still holds the old picture. The other redrawing setters keep this order.
    record();
    DrawDegits();
}

void Q_Degit::setDegitForeColor(uint32_t colour)
{
    DegitForeColor_ = colour;
    record();
    DrawDegits();
}

void Q_Degit::setFillZero(int16_t value)
{
    // The limit uses the current Keta, so set Keta before this; the same goes for setShift.
    FillZero_ = limitFillZero(value, Keta_);
    record();
}

void Q_Degit::setZeroMode(int16_t value)
{
    ZeroMode_ = limitZeroMode(value);
    record();
}

void Q_Degit::setShift(int16_t value)
{
    Shift_ = limitShift(value, Keta_);
    record();
}

void Q_Degit::setKeta(int16_t value)
{
    Keta_ = limitKeta(value);
    record();
    resizeToCells();
    DrawDegits();
}

void Q_Degit::setDegitSize(int16_t value)
{
    DegitSize_ = limitDegitSize(value);
    record();
    resizeToCells();
    DrawDegits();
}

void Q_Degit::setDegitStyle(int16_t value)
{
    DegitStyle_ = value;
    record();
    DrawDegits();
}

void Q_Degit::setValue(const DegitValue& value)
{
    Value_ = value;
    record();
    DrawDegits();
}

// Clears the three format fields so that they cannot alter the test text, draws through setValue,
// then puts them back. The restoring setters do not redraw, so the test picture stays. With Keta
// 4, true stores "8888" as the value, and the earlier value is not restored. Listeners get seven
// PropertyChanged signals.
void Q_Degit::ResetDegit(bool nMode)
{
    const int16_t shift = Shift_, zeroMode = ZeroMode_, fillZero = FillZero_;
    setShift(0);
    setZeroMode(0);
    setFillZero(0);
    setValue(nMode ? DegitValue(std::string(static_cast<size_t>(std::max<int16_t>(Keta_, 0)), '8'))
                   : DegitValue(std::string()));
    setShift(shift);
    setZeroMode(zeroMode);
    setFillZero(fillZero);
}

void Q_Degit::setUserSet(bool value)
{
    UserSet_ = value;
    record();
}

void Q_Degit::setBackColor(uint32_t colour)
{
    surface_.setBackColor(colour);
    record();
    DrawDegits();
}

// A negative Keta, possible after loading, counts as 0 cells. Cells 13 pixels wide with Keta 4
// would give a width of 52.
void Q_Degit::resizeToCells()
{
    const DegitCell cell = degitCell(DegitSize_);
    resize(cell.width * std::max<int>(Keta_, 0), height());
    resize(width(), cell.height);
}

const QImage& Q_Degit::surfaceImage() const
{
    surface_.resize(size());
    return std::as_const(surface_).image();
}

void Q_Degit::DrawDegits()
{
    surface_.resize(size());
    const DegitCell cell = degitCell(DegitSize_);
    // The font must be selected before the widths below are measured with it.
    surface_.selectFont(QString::fromLatin1(degitFaceName(DegitStyle_)), platform::emPixelsForPoints(cell.points),
                        DegitBold_);
    const QString lit = QString::fromStdString(degitCellText(Value_, ZeroMode_, FillZero_, Shift_, Keta_));
    surface_.clear();
    surface_.setCharExtra(CharExtra_);
    const int w = surface_.textWidth(lit);
    // Cells past the right edge would draw nowhere: a loaded Keta of thousands costs nothing.
    const int pitch = std::max(1, surface_.textWidth(QStringLiteral("8")));
    // The extra cell covers a partly visible one at the edge. At width 52 and pitch 13 the cap is
    // 5: Keta 4 draws 4 eights, Keta 5000 draws 5.
    const int eights = std::clamp<int>(Keta_, 0, surface_.size().width() / pitch + 1);
    surface_.drawText(0, -1, QString(eights, QLatin1Char('8')), BaseForeColor_);
    // Drawn after the eights so that it lies over them. A text 39 pixels wide on a surface of 52
    // starts at 13; one wider than the surface starts left of the edge.
    surface_.drawText(surface_.size().width() - w, -1, lit, DegitForeColor_);
    const QString shown = lit.trimmed();
    setAccessibleName(shown.isEmpty() ? objectName() : shown);
    update();
}

void Q_Degit::ReadProperties(const PropertyBag& bag)
{
    BaseForeColor_ = bag.ReadColor("BaseForeColor", kDefaultBaseForeColor);
    DegitForeColor_ = bag.ReadColor("DegitForeColor", kDefaultDegitForeColor);
    // ReadInt clamps to the 16-bit range, so the cast cannot wrap: a saved 40000 loads as 32767.
    FillZero_ = static_cast<int16_t>(bag.ReadInt("FillZero", 0, SHRT_MIN, SHRT_MAX));
    ZeroMode_ = static_cast<int16_t>(bag.ReadInt("ZeroMode", 0, SHRT_MIN, SHRT_MAX));
    Shift_ = static_cast<int16_t>(bag.ReadInt("Shift", 0, SHRT_MIN, SHRT_MAX));
    Keta_ = static_cast<int16_t>(bag.ReadInt("Keta", 4, SHRT_MIN, SHRT_MAX));
    DegitSize_ = static_cast<int16_t>(bag.ReadInt("DegitSize", 0, SHRT_MIN, SHRT_MAX));
    DegitStyle_ = static_cast<int16_t>(bag.ReadInt("DegitStyle", 0, SHRT_MIN, SHRT_MAX));
    // The value may be saved as any of the four kinds. Integers become numbers, and a switch
    // becomes -1 for true or 0 for false.
    const PropValue v = bag.ReadProperty("Value", 0.0);
    if (const auto* s = std::get_if<std::string>(&v))
        Value_ = DegitValue(*s);
    else if (const auto* d = std::get_if<double>(&v))
        Value_ = DegitValue(*d);
    else if (const auto* i = std::get_if<int64_t>(&v))
        Value_ = DegitValue(static_cast<double>(*i));
    else
        Value_ = DegitValue(std::get<bool>(v) ? -1 : 0);
    UserSet_ = bag.ReadBool("UserSet", true);
    surface_.setBackColor(bag.ReadColor("BackColor", kDefaultBackColor));
    update();
}

void Q_Degit::WriteProperties(PropertyBag& bag) const
{
    // Defaults here must match those in ReadProperties, because a value equal to its default is
    // left out and read back as that default.
    bag.WriteProperty("BaseForeColor", int64_t{BaseForeColor_}, int64_t{kDefaultBaseForeColor});
    bag.WriteProperty("DegitForeColor", int64_t{DegitForeColor_}, int64_t{kDefaultDegitForeColor});
    bag.WriteProperty("FillZero", int64_t{FillZero_}, int64_t{0});
    bag.WriteProperty("ZeroMode", int64_t{ZeroMode_}, int64_t{0});
    bag.WriteProperty("Shift", int64_t{Shift_}, int64_t{0});
    bag.WriteProperty("Keta", int64_t{Keta_}, int64_t{4});
    bag.WriteProperty("DegitSize", int64_t{DegitSize_}, int64_t{0});
    bag.WriteProperty("DegitStyle", int64_t{DegitStyle_}, int64_t{0});
    // A number 0 is left out, but an empty text is of another kind than 0.0 and is saved.
    bag.WriteProperty("Value", Value_.isText() ? PropValue(Value_.text()) : PropValue(Value_.number()), 0.0);
    bag.WriteProperty("UserSet", UserSet_, true);
    bag.WriteProperty("BackColor", int64_t{surface_.backColor()}, int64_t{kDefaultBackColor});
}

void Q_Degit::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), surfaceImage(), e->rect());
}

void Q_Degit::resizeEvent(QResizeEvent* e)
{
    surface_.resize(size());
    QWidget::resizeEvent(e);
}

void Q_Degit::mouseDoubleClickEvent(QMouseEvent* e)
{
    // UserSet is not checked here; the signal is emitted either way.
    if (e->button() == Qt::LeftButton)
        emit DblClick();
    QWidget::mouseDoubleClickEvent(e);
}
