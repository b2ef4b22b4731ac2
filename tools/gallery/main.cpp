// The widget gallery: renders the segment digit control, the LED stop-name display and the
// board's ticket-number labels in their cases to PNG files, so that anyone can look at them.
//   tvn-gallery [output folder]   (default: gallery)
#include "Sheet.h"

#include "app/AppWindows.h"
#include "app/Form1.h"
#include "panel/LabelStyles.h"
#include "panel/mdlModelPanel.h"
#include "platform/runtime/Override.h"
#include "platform/qt/Runtime.h"
#include "platform/runtime/Services.h"
#include "platform/qt/TextSurface.h"
#include "widgets/ChimeiCtl_C2.h"
#include "widgets/Q_Degit.h"

#include <QDir>
#include <cstdio>
#include <functional>

using gallery::Sheet;

namespace {

// Takes the widget as it paints itself, without its having to be shown in a window.
QImage shot(QWidget& w) { return w.grab().toImage(); }

// `set` has to end with a call that draws, such as setValue or ResetDegit, because format setters
// alone leave the surface as it was. That is why the callers below set the mode, fill or shift
// before the value.
QImage degit(int style, int size, const std::function<void(Q_Degit&)>& set)
{
    Q_Degit d;
    d.setDegitStyle(static_cast<int16_t>(style));
    d.setDegitSize(static_cast<int16_t>(size));
    set(d);
    return d.surfaceImage();
}

// Twelve rows, one for each face and size class, with nine pictures each. The caption lists the
// nine in the order they are pushed, so the two must be changed together.
void degitSheet(const QString& dir)
{
    Sheet sheet(QStringLiteral("Q_Degit: faces Q_DegitA / B / C in the four size classes (x2)"));
    const char* faces[] = {"Q_DegitA", "Q_DegitB", "Q_DegitC"};
    for (int style = 0; style < 3; ++style) {
        for (int size = 0; size < 4; ++size) {
            std::vector<QImage> row;
            row.push_back(degit(style, size, [](Q_Degit& d) { d.ResetDegit(true); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setValue(0); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setZeroMode(1); d.setValue(0); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setValue(12345); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setFillZero(3); d.setValue(5); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setShift(1); d.setValue(25); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setZeroMode(-1); d.setValue(-1); }));
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setValue(2.5); }));
            // Eleven characters for ten cells, so this text is one longer than what fits.
            row.push_back(degit(style, size, [](Q_Degit& d) { d.setKeta(10); d.setValue("-1234567890"); }));
            sheet.add(QStringLiteral("%1, DegitSize %2: lamp test, 0 (mode 0), 0 (mode 1), 12345, "
                                     "5 fill 3, 25 shift 1, -1 (mode -1), 2.5, 10 cells")
                          .arg(QLatin1String(faces[style]))
                          .arg(size),
                      row, 2);
        }
    }
    sheet.save(dir + QStringLiteral("/degit.png"));
}

// Unlike degitSheet this goes past the control and draws straight on a text surface, which also
// shows the regular weight and characters such as "E".
void faceSheet(const QString& dir)
{
    Sheet sheet(QStringLiteral("Segment faces, regular and bold, every character (x3)"));
    for (const char* face : {"Q_DegitA", "Q_DegitB", "Q_DegitC"}) {
        for (int em : {24, 32, 36, 19}) {
            std::vector<QImage> row;
            for (bool bold : {false, true}) {
                // The surface starts as a single pixel because the width of the text is known only
                // once the face is selected. It then grows to that width and is cleared before
                // anything is drawn.
                platform::TextSurface s(QSize(1, 1), 0x00202020);
                s.selectFont(QLatin1String(face), em, bold);
                const QString text = QStringLiteral("0123456789-.E 8");
                s.resize(QSize(s.textWidth(text), em));
                s.clear();
                // One "8" for each character goes underneath, so the segments a character leaves
                // dark can be seen too. The gallery test counts the pixels of this grey and of the
                // lit colour below in faces.png, so a change of either has to be made there as
                // well.
                s.drawText(0, -1, QString(text.size(), QLatin1Char('8')), 0x00404040);
                s.drawText(0, -1, text, 0x0072D2F8);
                row.push_back(s.image());
            }
            sheet.add(QStringLiteral("%1 at %2 px em: regular, bold").arg(QLatin1String(face)).arg(em), row, 3);
        }
    }
    sheet.save(dir + QStringLiteral("/faces.png"));
}

// `set` runs before SetChimei, so the name is drawn with the settings already in place. A new
// control for each picture keeps one case from affecting the next.
QImage chimei(const std::function<void(ChimeiCtl_C2&)>& set, const std::string& name)
{
    ChimeiCtl_C2 c;
    // The gallery test looks for this colour in chimei.png as the colour of the name.
    c.ReadProperties(PropertyBag{{"ForeColor", int64_t{0x0080C0FF}}});
    c.setBackColor(0x00202020);
    set(c);
    c.SetChimei(name);
    return shot(c);
}

void chimeiSheet(const QString& dir)
{
    Sheet sheet(QStringLiteral("ChimeiCtl_C2: layouts, prefixes, typefaces, bold, scrolling"));
    auto none = [](ChimeiCtl_C2&) {};
    // Makes a setup function for the given prefix mode. The inner lambda holds its own copy of
    // `mode`, so it stays valid after this call has returned.
    auto prefix = [](int mode) { return [mode](ChimeiCtl_C2& c) { c.setTsugiwaMode(static_cast<int16_t>(mode)); }; };
    sheet.add(QStringLiteral("系統設定 (4 characters, no prefix)"), {chimei(none, "系統設定")});
    sheet.add(QStringLiteral("one character"), {chimei(none, "駅")});
    sheet.add(QStringLiteral("one character, prefix with small は"), {chimei(prefix(1), "駅")});
    sheet.add(QStringLiteral("two, three, five characters"),
              {chimei(none, "本町"), chimei(none, "県庁前"), chimei(none, "市民病院前")});
    sheet.add(QStringLiteral("6 characters, prefix: small は / same size"),
              {chimei(prefix(1), "市立図書館前"), chimei(prefix(2), "市立図書館前")});
    sheet.add(QStringLiteral("8 characters, no prefix (packed)"), {chimei(none, "中央公園南口広場")});
    sheet.add(QStringLiteral("kana and full-width letters and digits"),
              {chimei(none, "さくらがおか"), chimei(none, "ＪＲ駅１番")});
    // The name mixes letters, kana and a kanji, so each FontMode can be compared on all three
    // kinds of character.
    for (int mode = 0; mode <= 4; ++mode)
        sheet.add(QStringLiteral("FontMode %1").arg(mode),
                  {chimei([mode](ChimeiCtl_C2& c) { c.setFontMode(static_cast<int16_t>(mode)); }, "ＪＲみなと駅")});
    for (int mode = 0; mode <= 3; ++mode)
        sheet.add(QStringLiteral("TsugiwaFontMode %1 (prefix same size)").arg(mode),
                  {chimei([mode](ChimeiCtl_C2& c) { c.setTsugiwaMode(2); c.setTsugiwaFontMode(static_cast<int16_t>(mode)); },
                          "港町")});
    const std::pair<const char*, platform::BoldStyle> bolds[] = {
        {"double strike", platform::BoldStyle::DoubleStrike}, {"synthetic bold", platform::BoldStyle::Synthetic}};
    // Two rows, one for each way of making bold. Within a row the second picture differs only in
    // its typefaces, FontMode 1 for the name and TsugiwaFontMode 2 for the prefix.
    for (const auto& [label, style] : bolds) {
        sheet.add(QStringLiteral("FontBold and TsugiwaBold, %1 (Gothic / Mincho)").arg(QLatin1String(label)),
                  {chimei([style](ChimeiCtl_C2& c) { c.SetBoldStyle(style); c.setFontBold(true); c.setTsugiwaBold(true); c.setTsugiwaMode(1); }, "市民病院前"),
                   chimei([style](ChimeiCtl_C2& c) { c.SetBoldStyle(style); c.setFontBold(true); c.setFontMode(1); c.setTsugiwaBold(true); c.setTsugiwaMode(1); c.setTsugiwaFontMode(2); }, "市民病院前")});
    }
    sheet.add(QStringLiteral("丨｜↓↑ drawn as ー－→←; a single-byte name over 次"),
              {chimei(none, "丨｜↓↑"), chimei(prefix(1), "A")});

    // A twelve-character name at moments of its scroll (Speed 5: 125 pixels a second).
    std::vector<QImage> frames;
    double now = 0;
    // The scroll reads its time from this service, so with `now` in its place the frames do not
    // depend on how fast the tool runs. The lambda refers to `now`, which is declared first and
    // therefore outlives it.
    const platform::Override clock(platform::services().ticks, [&now] { return now; });
    // Times are in milliseconds, so 2500 is the 2.5 s of the caption. Each frame starts over: the
    // name is set at time 0, the clock jumps to `t`, and one ScrollStep brings the picture there.
    for (double t : {0.0, 2500.0, 4500.0, 7500.0}) {
        ChimeiCtl_C2 c;
        c.setBackColor(0x00202020);
        now = 0;
        c.SetChimei("中央通り三丁目バス営業所");
        now = t;
        c.ScrollStep();
        frames.push_back(shot(c));
    }
    // Four frames side by side would widen the whole sheet, since its widest row decides its
    // width. The other two therefore go into a second row with an empty caption.
    sheet.add(QStringLiteral("12 characters scrolling: at 0 s (rest), 2.5 s, 4.5 s, 7.5 s"), {frames[0], frames[1]});
    sheet.add(QString(), {frames[2], frames[3]});
    sheet.save(dir + QStringLiteral("/chimei.png"));
}

// The board's three rows of labels over their digits, in every label style, with and without
// leading zeros, on the built-in panel.
void labelSheet(const QString& dir)
{
    AppWindows app;
    Form1& board = app.form1();
    board.setPicture(board.imgRes[0]);
    int fare = 140;
    // The step is added before the value is used, so the digits show 150, 160, 170 and so on, and
    // each can be told from its neighbours.
    for (Q_Degit* digit : board.FareDigits())
        digit->setValue(fare += 10);
    // Position and size on the board, in pixels, of the part that holds the three rows. The
    // enlarged picture at the end uses the same left, top and width but only the first 42 lines.
    const QRect rows(44, 122, 552, 120);
    Sheet sheet(QStringLiteral("Ticket-number labels over their digits: the 12 styles, without and with leading zeros"));
    const auto texts = labelStyleListTexts();
    for (int style = 0; style < kLabelStyleCount; ++style) {
        std::vector<QImage> pictures;
        for (int16_t zero : {int16_t{0}, int16_t{1}}) {
            // The same board is used throughout, so each picture has to be taken before the next
            // call changes the labels again.
            mdlModelPanel::SeirikenNumSet(board, static_cast<int16_t>(style), zero);
            pictures.push_back(board.grab(rows).toImage());
        }
        sheet.add(QStringLiteral("style %1: %2").arg(style).arg(QString::fromStdString(texts[static_cast<size_t>(style)])),
                  pictures);
    }
    // The loop leaves the board in the last style with leading zeros, so it is put back before the
    // enlarged picture is taken.
    mdlModelPanel::SeirikenNumSet(board, 0, 0);
    sheet.add(QStringLiteral("style 0, the first row (x3)"), {board.grab(QRect(44, 122, 552, 42)).toImage()}, 3);
    sheet.save(dir + QStringLiteral("/labels.png"));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the sheets, which use widgets, fonts and pictures, and `app` must live
    // until they are done. Off screen, the tool runs without a display.
    const auto app = platform::startRuntime(argc, argv, {.offscreen = true});
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    // mkpath also creates missing parent folders and succeeds when the folder is already there, so
    // the tool can be run again into the same place.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "tvn-gallery: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    degitSheet(dir);
    faceSheet(dir);
    chimeiSheet(dir);
    labelSheet(dir);
    std::printf("tvn-gallery: wrote degit.png, faces.png, chimei.png, labels.png to %s\n", qPrintable(dir));
    return 0;
}
