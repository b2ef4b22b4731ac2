// The control panel's own controls beside the entry panels: stepping, announcements,
// backlight, scrolling, late-night fares, options and version.
#include "route/frmCtl.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using platform::indexedName;
using platform::rgb;

namespace {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Makes a button that latches: being checkable, it keeps its pressed state and reports each change
// through toggled. Auto-default is off so that Enter in a dialog is not routed to it.
QPushButton* pushLike(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* b = platform::makeControl<QPushButton>(parent, name, caption, {x, y, w, h}, caption);
    b->setCheckable(true);
    b->setAutoDefault(false);
    return b;
}

// A slider drawn with its largest value at the left end. The scroll bar mirrors only its
// drawing and the thumb's drag; its arrows, page clicks and arrow keys would still step by
// the plain direction and move the thumb away from where they point, so their steps go the
// other way here.
void stepTowardsThePointedEnd(QScrollBar* bar)
{
    // For a horizontal bar this puts the minimum at the right and the maximum at the left, so a
    // thumb dragged left raises the value.
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false); // the wheel already turns the right way
    // Qt emits actionTriggered after it has moved the slider position but before that position
    // becomes the value. Setting the position again here therefore replaces Qt's own step and
    // needs no second change of value. With value 500 and page step 10, a page "add" has already
    // put the position at 510; the handler makes it 490, and 490 is what becomes the value.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        int step = 0;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: step = -bar->singleStep(); break;
        case QAbstractSlider::SliderSingleStepSub: step = bar->singleStep(); break;
        case QAbstractSlider::SliderPageStepAdd: step = -bar->pageStep(); break;
        case QAbstractSlider::SliderPageStepSub: step = bar->pageStep(); break;
        // Thumb moves and jumps to either end name a position rather than a direction, so they
        // pass through unchanged.
        default: return;
        }
        // Runs before the new position becomes the value, so the step is taken from the old one.
        bar->setSliderPosition(std::clamp(bar->value() + step, bar->minimum(), bar->maximum()));
    });
}
} // namespace

// Builds the blanking button, the two row-step buttons and the tape group, all of them disabled.
// Command1_Click enables Check1 and both Command2 buttons once a fare file has loaded.
void frmCtl::buildStepControls()
{
    Check1 = pushLike(this, QStringLiteral("Check1"), QStringLiteral("表示消去"), 142, 5, 85, 25);
    Check1->setEnabled(false);
    // The signal is toggled, not clicked, so the handler also runs when code changes the checked
    // state.
    connect(Check1, &QPushButton::toggled, this, [this] { Check1_Click(); });

    const char* captions[2] = {"データ戻し", "データ送り"};
    const int x[2] = {138, 182}, w[2] = {43, 46};
    for (int i = 0; i < 2; ++i) {
        auto* b = platform::makeControl<platform::WrapButton>(this, indexedName("Command2", i),
                                                              QString::fromUtf8(captions[i]), {x[i], 33, w[i], 50},
                                                              QString::fromUtf8(captions[i]));
        platform::setButtonFace(b, rgb(255, 255, 0), kBlack);
        // There is no row to step through until a route has been loaded, so both buttons wait for
        // Command1_Click.
        b->setEnabled(false);
        b->setAutoDefault(false);
        // The index is captured by value because the loop variable is gone by the time of a click;
        // 0 is the back button and 1 the forward one.
        connect(b, &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
        Command2[static_cast<size_t>(i)] = b;
    }

    grpQ_Tape =
        platform::makeControl<platform::Frame>(this, QStringLiteral("grpQ_Tape"), QStringLiteral("音合使用不可"),
                                               {139, 84, 86, 85}, QStringLiteral("音合使用不可"));
    platform::setBackColor(grpQ_Tape, rgb(150, 150, 150));
    platform::setForeColor(grpQ_Tape, rgb(255, 255, 0));
    grpQ_Tape->setEnabled(false);
    // The box is relative to grpQ_Tape, the parent, and not to the panel.
    cmdTapeBack = platform::makeControl<platform::WrapButton>(
        grpQ_Tape, QStringLiteral("cmdTapeBack"), QStringLiteral("戻し"), {5, 15, 39, 46}, QStringLiteral("戻し"));
    cmdTapeNext = platform::makeControl<platform::WrapButton>(
        grpQ_Tape, QStringLiteral("cmdTapeNext"), QStringLiteral("送り"), {44, 15, 38, 46}, QStringLiteral("送り"));
    for (auto* b : {cmdTapeBack, cmdTapeNext})
        platform::setButtonFace(b, rgb(0, 192, 0), kBlack);
    cmdTapeStop = platform::makeControl<QPushButton>(grpQ_Tape, QStringLiteral("cmdTapeStop"), QStringLiteral("■"),
                                                     {5, 62, 39, 20}, QStringLiteral("■"));
    cmdTapeSet = platform::makeControl<QPushButton>(grpQ_Tape, QStringLiteral("cmdTapeSet"), QStringLiteral("調整"),
                                                    {44, 62, 38, 20}, QStringLiteral("調整"));
    // The casts give the braced list a single element type. The first two pointers are WrapButton
    // and the others QPushButton, and the compiler would not deduce a common type from the mix.
    for (QPushButton* b : {static_cast<QPushButton*>(cmdTapeBack), static_cast<QPushButton*>(cmdTapeNext), cmdTapeStop, cmdTapeSet}) {
        // Each button is disabled in its own right, besides the disabled frame around it. Enabling
        // grpQ_Tape alone would leave the four still grey.
        b->setEnabled(false);
        b->setAutoDefault(false);
    }
}

// Builds the backlight choice, the two scroll sliders with their number fields, the late-night box
// and the two buttons below. Starting values are set before the sliders are connected, so building
// the panel does not run their change handler.
void frmCtl::buildSideControls()
{
    Frame2 = platform::makeControl<platform::Frame>(this, QStringLiteral("Frame2"), QStringLiteral("バックライト"),
                                                    {231, 4, 113, 48}, QStringLiteral("バックライト"));
    platform::setBackColor(Frame2, kBlack);
    platform::setForeColor(Frame2, kWhite);
    // The group draws nothing; it only ties the three buttons together. The panel is its parent
    // and deletes it.
    auto* backlight = new QButtonGroup(this);
    const char* captions[3] = {"OFF", "ON1", "ON2"};
    const uint32_t colours[3] = {kBlack, rgb(255, 0, 0), rgb(0, 0, 255)};
    const int bx[3] = {5, 41, 76};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = pushLike(Frame2, indexedName("Option4", i), QString::fromUtf8(captions[i]), bx[i], 22, 34, 22);
        b->setStyleSheet(platform::captionColourRule(QStringLiteral("QPushButton"), colours[i]));
        // The id equals the index in Option4, so the group's checked id can be used directly as
        // the backlight choice.
        backlight->addButton(b, i);
        Option4[static_cast<size_t>(i)] = b;
    }
    // Exclusive means that pressing one button releases the others, and that a click on the
    // pressed one does not release it.
    backlight->setExclusive(true);
    Option4[0]->setChecked(true);

    Frame6 = platform::makeControl<platform::Frame>(this, QStringLiteral("Frame6"), QStringLiteral("Frame6"),
                                                    {230, 52, 115, 94});
    platform::setBackColor(Frame6, kBlack);
    const char* sliderCaptions[2] = {"ｽｸﾛｰﾙ速度", "ｽｸﾛｰﾙ間隔"};
    const int ly[2] = {10, 43}, lw[2] = {65, 64}, sx[2] = {8, 9}, sy[2] = {27, 60}, sw[2] = {96, 94};
    // Index 0 is the scroll speed, 1 to 2000, and index 1 the interval, 0 to 3000. The speed
    // slider thus cannot reach zero. Both maxima fit the 16 bits to which SetCtrlDataInfo narrows
    // stored values.
    const int lo[2] = {1, 0}, hi[2] = {2000, 3000}, vy[2] = {9, 41};
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        Label3[k] =
            platform::makeControl<QLabel>(Frame6, indexedName("Label3", i), QString::fromUtf8(sliderCaptions[i]),
                                          {4, ly[i], lw[i], 14}, QString::fromUtf8(sliderCaptions[i]));
        Label3[k]->setAlignment(Qt::AlignCenter);
        platform::setForeColor(Label3[k], kWhite);

        // The left end holds the largest value, as on the real panel.
        HScroll1[k] =
            platform::makeControl<QScrollBar>(Frame6, indexedName("HScroll1", i), QString::fromUtf8(sliderCaptions[i]),
                                              {sx[i], sy[i], sw[i], 12}, Qt::Horizontal);
        // The range comes before any value, because a scroll bar clamps what it is given to its
        // present range, and a new one only reaches 99.
        HScroll1[k]->setRange(lo[i], hi[i]);
        stepTowardsThePointedEnd(HScroll1[k]);
        // Set ahead of the connect below, so HScroll1_Change does not run for a slider whose
        // Label1 field has not been made yet.
        HScroll1[k]->setValue(lo[i]);
        connect(HScroll1[k], &QScrollBar::valueChanged, this, [this, i] { HScroll1_Change(i); });

        // No change signal has been handled at this point, so the field gets the slider's starting
        // value as its text: "1" for the speed and "0" for the interval.
        Label1[k] = platform::makeField(Frame6, indexedName("Label1", i), QString::fromUtf8(sliderCaptions[i]),
                                        {70, vy[i], 38, 16}, QString::number(lo[i]));
        Label1[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1[k]->setFrameShape(QFrame::Box);
        platform::setBackColor(Label1[k], kBlack);
        platform::setForeColor(Label1[k], rgb(255, 192, 128));
    }
    // Nothing is connected to this box here. DispData reads it each time it presents a row, so a
    // tick counts from the next presentation on.
    Check2 = platform::makeControl<QCheckBox>(Frame6, QStringLiteral("Check2"), QStringLiteral("深夜料金"),
                                              {7, 75, 101, 18}, QStringLiteral("深夜料金"));
    // The caption on the dark blue ground; the box keeps the white face and black tick of any
    // check box, which a tick in the caption's colour would not show on.
    platform::setForeColor(Check2, rgb(255, 255, 192));
    // This is a copy, taken after setForeColor so that the palette as it then stands is kept. The
    // changes below have no effect until setPalette hands the copy back.
    QPalette box = Check2->palette();
    box.setColor(Check2->backgroundRole(), platform::fromVbColor(rgb(0, 0, 128)));
    box.setColor(QPalette::Base, Qt::white);
    box.setColor(QPalette::Text, Qt::black);
    Check2->setPalette(box);
    // Without this a child widget does not fill its own background, and the blue set above would
    // not be painted behind the caption.
    Check2->setAutoFillBackground(true);

    Command4 = platform::makeControl<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("設定..."),
                                                  {230, 150, 56, 20}, QStringLiteral("設定..."));
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Command8 = platform::makeControl<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ"),
                                                  {286, 150, 58, 20}, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"));
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    for (QPushButton* b : {Command4, Command8})
        b->setAutoDefault(false);
}
