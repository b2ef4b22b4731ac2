#pragma once
// The LED dot-matrix stop-name display. Each character is rendered into the hidden scratch
// cell Picture3 and every black pixel there becomes a 2 × 2 dot on a 3-pixel pitch on the
// strip Picture1, which the frame Picture2 holds and clips. A name too long for the display
// scrolls, driven by a timer: SetChimei returns at once.
#include "platform/qt/PictureBox.h"
#include "widgets/ChimeiScroll.h"
#include "widgets/PropertyBag.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

/// A dot of the strip: its top-left pixel and colour.
struct ChimeiScaledDot {
    int x, y;
    QRgb colour;
};

class ChimeiCtl_C2 : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 432;
    static constexpr int kHeight = 56;
    static constexpr uint32_t kDefaultBackColor = 0x00808080;
    static constexpr uint32_t kDefaultForeColor = 0x0000BEFF; // what a missing saved value loads as
    static constexpr uint32_t kStripForeColor = 0x0080C0FF;   // a new instance's strip colour
    static constexpr uint32_t kDefaultTsugiwaColor = 0x0079B9FF;
    /// The widest strip drawn; pieces of longer names beyond it are cut.
    static constexpr int kMaxStripWidth = 32400;

    /// A new instance with the default properties, 432 × 56 pixels, empty.
    explicit ChimeiCtl_C2(QWidget* parent = nullptr);

    uint32_t BackColor() const;
    /// Background of strip and frame; clears both (the name disappears until SetChimei).
    void setBackColor(uint32_t colour);
    uint32_t ForeColor() const;
    /// Colour of the stop-name dots drawn from now on.
    void setForeColor(uint32_t colour);
    /// Repaints the strip.
    void Refresh();
    int16_t Speed() const { return Speed_; }
    /// Scroll step in 1/200 pixel per step (5000 steps a second); stored without check.
    void setSpeed(int16_t value);
    int32_t ScrollStartWait() const { return ScrollStartWait_; }
    /// Rest in milliseconds before a scroll and after each wrap; stored without check.
    void setScrollStartWait(int32_t value);
    /// Renders one piece of a name with its top-left dot at (X, Y) of the strip; a vertical
    /// stroke or arrow is drawn (and written back) as its horizontal counterpart.
    void DrawDot54(int32_t& X, int32_t& Y, std::string& strText);
    /// Shows a stop name: ends a running scroll, lays the name out, starts its scroll when it
    /// does not fit. Returns at once.
    void SetChimei(const std::string& strText);
    int16_t Mode() const { return Mode_; }
    /// Stored and saved only.
    void setMode(int16_t value);
    int16_t Appearance() const;
    /// 3-D (1) or flat (0) look of the frame; clears the strip.
    void setAppearance(int16_t value);
    int16_t FontMode() const { return FontMode_; }
    /// Typeface rule 0 to 4 for the name's characters; stored without check.
    void setFontMode(int16_t value);
    bool FontBold() const { return FontBold_; }
    /// Bold stop-name characters; also sets the scratch cell's weight at once.
    void setFontBold(bool value);
    int16_t TsugiwaMode() const { return TsugiwaMode_; }
    /// Prefix "次は": 0 none, 1 with a small "は", 2 same size; anything else stores 0.
    void setTsugiwaMode(int16_t value);
    uint32_t TsugiwaColor() const { return TsugiwaColor_; }
    /// Colour of the prefix dots.
    void setTsugiwaColor(uint32_t colour);
    /// Renders the prefix "次" "は" into the first two cells of the strip.
    void DrawTsugiwa();
    int16_t TsugiwaFontMode() const { return TsugiwaFontMode_; }
    /// Typefaces of the prefix characters 0 to 3; stored without check.
    void setTsugiwaFontMode(int16_t value);
    bool TsugiwaBold() const { return TsugiwaBold_; }
    /// Bold prefix.
    void setTsugiwaBold(bool value);
    /// true when no scroll runs.
    bool StopScroll() const { return StopScroll_; }

    /// Loads saved properties as saved (no limits); applies the colours and the look.
    void ReadProperties(const PropertyBag& bag);
    /// Saves the properties that differ from their defaults.
    void WriteProperties(PropertyBag& bag) const;

    /// How bold type is made: a one-pixel double strike (the default) or synthetic bold.
    void SetBoldStyle(platform::BoldStyle style);

    /// Moves a running scroll to where the time since its start puts it (the timer calls this
    /// once per display frame, and at the end of each rest).
    void ScrollStep();
    /// Whether the scroll timer is armed.
    bool ScrollTimerActive() const { return timer_.isActive(); }
    /// The scroll timer's wait in milliseconds, as it was last armed.
    int ScrollTimerInterval() const { return timer_.interval(); }

    /// Draws the display `scale` times as large in device pixels from (0, 0), its dots round
    /// at the larger pitch (ChimeiCtl_C2_Zoom.cpp).
    void paintScaled(QPainter& painter, double scale) const;

    platform::PictureBox* Picture1() const { return picture1_; }
    platform::PictureBox* Picture2() const { return picture2_; }
    platform::PictureBox* Picture3() const { return picture3_; }

signals:
    /// A property was set: the saved properties of this instance have changed.
    void PropertyChanged();
    /// SetChimei has drawn the display anew, for whoever shows it elsewhere.
    void Drawn();

private:
    void record() { emit PropertyChanged(); }
    void sampleInto(int x, int y, uint32_t colour);
    void renderScratch(const QString& text, int y);
    void selectFace(int face);
    void startScroll();
    void endScroll();
    void schedule(const ChimeiScrollFrame& f, double elapsed);
    double nowMs() const;

    platform::PictureBox* picture2_;
    platform::PictureBox* picture1_;
    platform::PictureBox* picture3_;
    int16_t Speed_ = 5;
    int32_t ScrollStartWait_ = 1500;
    int16_t Mode_ = 0;
    int16_t FontMode_ = 0;
    bool FontBold_ = false;
    int16_t TsugiwaMode_ = 0;
    uint32_t TsugiwaColor_ = kDefaultTsugiwaColor;
    int16_t TsugiwaFontMode_ = 0;
    bool TsugiwaBold_ = false;
    bool StopScroll_ = true;

    // The strip drawn larger, for the revision, size and scale it was drawn at.
    struct ScaledStrip {
        QImage image;               // null when too wide: then the dots are drawn each time
        std::vector<ChimeiScaledDot> dots;
        uint64_t revision = 0;
        double scale = 0;
    };
    mutable ScaledStrip scaled_;

    QTimer timer_;
    ChimeiScrollRun run_;
    double runStart_ = 0;
};
