/*
 * Sets up a scrolling text display from three nested picture boxes and holds the properties that
 * govern it. picture2_ is the frame, picture1_ the strip inside it, and picture3_ a separate
 * surface for glyph samples. Colours and appearance live in the boxes themselves, the other
 * properties in members. Most setters store their value and then call record(), while
 * ReadProperties and WriteProperties carry the same set to and from a property bag. A timer drives
 * ScrollStep.
 */
#include "widgets/ChimeiCtl_C2.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColor.h"
#include "widgets/ChimeiFonts.h"
#include "widgets/ChimeiLayout.h"

#include <climits>

ChimeiCtl_C2::ChimeiCtl_C2(QWidget* parent)
    : QWidget(parent),
      picture2_(new platform::PictureBox(this, platform::fromVbColor(kDefaultBackColor))),
      picture1_(new platform::PictureBox(picture2_, platform::fromVbColor(kDefaultBackColor))),
      picture3_(new platform::PictureBox(this, Qt::white))
{
    resize(kWidth, kHeight);
    // The strip is a child of this box and is clipped to it. Its offset of -1 hides its top row,
    // and whatever reaches below the 58 rows of the frame is cut off.
    picture2_->setGeometry(0, 0, kChimeiDisplayWidth, 58);
    picture1_->setGeometry(0, -1, kChimeiDisplayWidth, kHeight);
    // Outside the visible area; one row taller than the 18 dots, for glyphs that reach a 19th.
    picture3_->setGeometry(443, 12, kChimeiSampleColumns, kChimeiSampleRows);
    platform::nameControl(picture1_, QStringLiteral("Picture1"), QString());
    platform::nameControl(picture2_, QStringLiteral("Picture2"), QString());
    platform::nameControl(picture3_, QStringLiteral("Picture3"), QString());

    // This colour lasts until setForeColor or ReadProperties replaces it; the latter falls back to
    // kDefaultForeColor, not to this one.
    picture1_->setForeColor(kStripForeColor);
    // Taken from the strip rather than from the constant, so the two boxes start with the same
    // stored colour.
    picture2_->setBackColor(picture1_->backColor());
    picture3_->setForeColor(0);
    picture3_->surface().selectFont(platform::kGothic, kChimeiEmPixels, false);

    // Each start gives one ScrollStep, so scrolling goes on only if the timer is started again. A
    // precise timer is used because Qt's default coarse type may be off by some 5 percent, which
    // would make the pace uneven.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ChimeiCtl_C2::ScrollStep);
}

// The strip holds the colour, and no member duplicates it; the same goes for ForeColor().
uint32_t ChimeiCtl_C2::BackColor() const { return picture1_->backColor(); }

void ChimeiCtl_C2::setBackColor(uint32_t colour)
{
    // Both boxes change together, since the frame would otherwise show the old colour wherever the
    // strip does not cover it.
    picture1_->setBackColor(colour);
    picture2_->setBackColor(colour);
    record();
}

uint32_t ChimeiCtl_C2::ForeColor() const { return picture1_->foreColor(); }

void ChimeiCtl_C2::setForeColor(uint32_t colour)
{
    picture1_->setForeColor(colour);
    record();
}

// Only schedules a repaint: Qt paints when control returns to the event loop and merges repeated
// requests.
void ChimeiCtl_C2::Refresh() { picture1_->update(); }

void ChimeiCtl_C2::setSpeed(int16_t value)
{
    Speed_ = value;
    record();
}

void ChimeiCtl_C2::setScrollStartWait(int32_t value)
{
    ScrollStartWait_ = value;
    record();
}

void ChimeiCtl_C2::setMode(int16_t value)
{
    Mode_ = value;
    record();
}

int16_t ChimeiCtl_C2::Appearance() const { return static_cast<int16_t>(picture2_->appearance()); }

void ChimeiCtl_C2::setAppearance(int16_t value)
{
    // The frame keeps its size: the sizes of a framed picture would not hold the display.
    picture2_->setAppearance(value);
    record();
    picture1_->setBackColor(BackColor());
}

void ChimeiCtl_C2::setFontMode(int16_t value)
{
    FontMode_ = value;
    record();
}

void ChimeiCtl_C2::setFontBold(bool value)
{
    // The bold setting must reach the sample surface as well as the member, and does so before
    // record() runs.
    picture3_->surface().setFontBold(value);
    FontBold_ = value;
    record();
}

void ChimeiCtl_C2::setTsugiwaMode(int16_t value)
{
    // Values outside 0 to 2 become 0 rather than the nearest bound, so 3 and -1 both give 0.
    TsugiwaMode_ = value >= 0 && value <= 2 ? value : int16_t{0};
    record();
}

void ChimeiCtl_C2::setTsugiwaColor(uint32_t colour)
{
    TsugiwaColor_ = colour;
    record();
}

void ChimeiCtl_C2::setTsugiwaFontMode(int16_t value)
{
    TsugiwaFontMode_ = value;
    record();
}

void ChimeiCtl_C2::setTsugiwaBold(bool value)
{
    TsugiwaBold_ = value;
    record();
}

// Goes straight to the sample surface. No copy is kept here, record() is not called, and the style
// is not among the properties saved in the bag.
void ChimeiCtl_C2::SetBoldStyle(platform::BoldStyle style) { picture3_->surface().setBoldStyle(style); }

// Fills the boxes and members directly instead of through the setters, so record() does not run
// for each property while the others still hold old values.
void ChimeiCtl_C2::ReadProperties(const PropertyBag& bag)
{
    const uint32_t back = bag.ReadColor("BackColor", kDefaultBackColor);
    picture1_->setBackColor(back);
    picture2_->setBackColor(back);
    picture1_->setForeColor(bag.ReadColor("ForeColor", kDefaultForeColor));
    // The bounds passed are those of the target type, so a value within them survives the cast
    // unchanged.
    Speed_ = static_cast<int16_t>(bag.ReadInt("Speed", 5, SHRT_MIN, SHRT_MAX));
    ScrollStartWait_ = static_cast<int32_t>(bag.ReadInt("ScrollStartWait", 1500, INT_MIN, INT_MAX));
    Mode_ = static_cast<int16_t>(bag.ReadInt("Mode", 0, SHRT_MIN, SHRT_MAX));
    picture2_->setAppearance(static_cast<int>(bag.ReadInt("Appearance", 1, SHRT_MIN, SHRT_MAX)));
    FontMode_ = static_cast<int16_t>(bag.ReadInt("FontMode", 0, SHRT_MIN, SHRT_MAX));
    FontBold_ = bag.ReadBool("FontBold", false);
    TsugiwaMode_ = static_cast<int16_t>(bag.ReadInt("TsugiwaMode", 0, SHRT_MIN, SHRT_MAX));
    TsugiwaColor_ = bag.ReadColor("TsugiwaColor", kDefaultTsugiwaColor);
    TsugiwaFontMode_ = static_cast<int16_t>(bag.ReadInt("TsugiwaFontMode", 0, SHRT_MIN, SHRT_MAX));
    TsugiwaBold_ = bag.ReadBool("TsugiwaBold", false);
}

// The last argument of each call equals the default that ReadProperties uses for the same name.
// Change them in pairs, or a property missing from the bag will be read as something other than
// the default meant here.
void ChimeiCtl_C2::WriteProperties(PropertyBag& bag) const
{
    // Widening from uint32_t keeps colours with the top bit set positive: 0x80000005 is passed as
    // 2147483653. The braces make the compiler reject a conversion that could lose bits.
    bag.WriteProperty("BackColor", int64_t{BackColor()}, int64_t{kDefaultBackColor});
    bag.WriteProperty("ForeColor", int64_t{ForeColor()}, int64_t{kDefaultForeColor});
    bag.WriteProperty("Speed", int64_t{Speed_}, int64_t{5});
    bag.WriteProperty("ScrollStartWait", int64_t{ScrollStartWait_}, int64_t{1500});
    bag.WriteProperty("Mode", int64_t{Mode_}, int64_t{0});
    // Read back from the frame through Appearance(), as there is no member for it.
    bag.WriteProperty("Appearance", int64_t{Appearance()}, int64_t{1});
    bag.WriteProperty("FontMode", int64_t{FontMode_}, int64_t{0});
    bag.WriteProperty("FontBold", FontBold_, false);
    bag.WriteProperty("TsugiwaMode", int64_t{TsugiwaMode_}, int64_t{0});
    bag.WriteProperty("TsugiwaColor", int64_t{TsugiwaColor_}, int64_t{kDefaultTsugiwaColor});
    bag.WriteProperty("TsugiwaFontMode", int64_t{TsugiwaFontMode_}, int64_t{0});
    bag.WriteProperty("TsugiwaBold", TsugiwaBold_, false);
}
