// The two entry panels of the control panel: digit lists and keypad, and the switch between them.
#include "route/frmCtl.h"

#include "app/AppWindows.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/VbColor.h"
#include "route/RouteEntry.h"
#include "settings/frmOption.h"
#include "sound/mdlSndAPI.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWheelEvent>

#include <algorithm>

using platform::indexedName;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h,
                  uint32_t fore, Qt::Alignment align)
{
    auto* l = platform::makeControl<QLabel>(parent, name, text, {x, y, w, h}, text);
    platform::setForeColor(l, fore);
    l->setAlignment(align);
    return l;
}

// A digit list one line high: it shows one digit, and the wheel or the arrow keys roll it
// to the next digit and pick that one, as on a digit roller.
class DigitList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Replaces the list's own scrolling. Changing the current row also selects it, so
    // itemSelectionChanged fires and the click sound plays as for a mouse pick. At either end the
    // row stays the same and nothing fires.
    void wheelEvent(QWheelEvent* e) override
    {
        // A usual wheel notch is 120, positive when turned away from the user. The division drops
        // fractions: -240 gives -2, while 119 gives 0 and is passed over, not saved up.
        const int steps = e->angleDelta().y() / 120;
        if (steps == 0) return;
        // A list without a current row counts as standing on 0, so the first notch down picks 1
        // and the first notch up picks 0.
        const int from = currentRow() < 0 ? 0 : currentRow();
        setCurrentRow(std::clamp(from - steps, 0, count() - 1));
        e->accept();
    }
};

// Fills the list with 0 to 9 in order, so that a row number is the digit itself; selectedDigit
// depends on this.
QListWidget* makeDigitList(QWidget* parent, const QString& name, int x, int y, int w)
{
    auto* list = platform::makeControl<DigitList>(parent, name, name, {x, y, w, 21});
    list->setFont(platform::uiFont(platform::kGothic, 12.75));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setFrameShape(QFrame::Box);
    list->setLineWidth(1);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Active, QPalette::Text, Qt::black);
    pal.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    list->setPalette(pal); // disabled, the digits grey as any list's do
    for (int d = 0; d <= 9; ++d) {
        // Giving the list as parent both appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString::number(d), list);
        // A row of 19 plus the one-pixel frame above and below makes the list's height of 21, so
        // exactly one digit shows.
        item->setSizeHint(QSize(w, 19));
    }
    // Starts with no digit picked, which is not the same as 0. The callers connect their handlers
    // after this, so it makes no sound.
    list->setCurrentRow(-1);
    list->clearSelection();
    return list;
}

// Returns the picked digit, or nullopt when none is picked, so that an untouched list can be told
// from one set to 0.
std::optional<int> selectedDigit(const QListWidget* list)
{
    const auto items = list->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return list->row(items.front());
}

} // namespace

// Builds the panel with five route lists and three section lists. It has the same box as the
// keypad panel, so whichever frame is higher in the stack hides the other.
void frmCtl::buildListPanel()
{
    auto* f = platform::makeControl<platform::Frame>(this, indexedName("Frame1", 0), QStringLiteral("系統設定"),
                                                     {2, -4, 133, 175});
    Frame1[0] = f;
    platform::setBackColor(f, kBlack);
    connect(f, &platform::Frame::doubleClicked, this, [this] { Frame1_DblClick(0); });

    Label5 = makeLabel(f, QStringLiteral("Label5"), QStringLiteral("系統設定"), 15, 17, 102, 25, kWhite, Qt::AlignCenter);
    Label5->setFont(platform::uiFont(platform::kPGothic, 14.25));
    Label6 = makeLabel(f, QStringLiteral("Label6"), QStringLiteral("系　統"), 16, 47, 47, 16, kWhite, Qt::AlignCenter);
    Label7 = makeLabel(f, QStringLiteral("Label7"), QStringLiteral("区間"), 95, 47, 24, 16, kWhite, Qt::AlignLeft);

    // The lists are 31 wide but only 13 apart, so they overlap: the first runs from 6 to 37 and
    // the second starts at 19. Each later sibling lies on top, leaving a 13-pixel strip of the one
    // before. The order of creation therefore matters.
    const int routeX[5] = {6, 19, 32, 45, 58};
    for (int i = 0; i < 5; ++i) {
        List2[static_cast<size_t>(i)] = makeDigitList(f, indexedName("List2", i), routeX[i], 61, 31);
        connect(List2[static_cast<size_t>(i)], &QListWidget::itemSelectionChanged, this, [this, i] { List2_Click(i); });
    }
    // A black mask over the end of the last route list, which runs from 58 to 89. It covers 71 to
    // 82, and the first section list covers the rest. It has to be made after the route lists and
    // before the section lists.
    Picture1 =
        platform::makeControl<QWidget>(f, QStringLiteral("Picture1"), QStringLiteral("Picture1"), {71, 55, 11, 31});
    platform::setBackColor(Picture1, kBlack);
    const int sectionX[3] = {82, 98, 114};
    for (int i = 0; i < 3; ++i) {
        List3[static_cast<size_t>(i)] = makeDigitList(f, indexedName("List3", i), sectionX[i], 61, 15);
        connect(List3[static_cast<size_t>(i)], &QListWidget::itemSelectionChanged, this, [this, i] { List3_Click(i); });
    }

    Command1[0] = platform::makeControl<QPushButton>(f, indexedName("Command1", 0), QStringLiteral("リセット"),
                                                     {7, 97, 123, 21}, QStringLiteral("リセット"));
    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
}

// Builds the second entry panel, where digits are typed into Label2[0] for the route and Label2[2]
// for the section. Command1_Click(1) reads them from there.
void frmCtl::buildKeypadPanel()
{
    auto* f = platform::makeControl<platform::Frame>(this, indexedName("Frame1", 1), QStringLiteral("テンキー"),
                                                     {2, -4, 133, 175});
    Frame1[1] = f;
    platform::setBackColor(f, kBlack);
    connect(f, &platform::Frame::doubleClicked, this, [this] { Frame1_DblClick(1); });

    // Made before the fields so that they are stacked on top of it.
    Label9 = platform::makeControl<QLabel>(f, QStringLiteral("Label9"), QStringLiteral("Label9"), {17, 11, 103, 22});
    Label9->setFrameShape(QFrame::Box);
    platform::setForeColor(Label9, 0x808080);

    const uint32_t orange = platform::rgb(255, 128, 0);
    const QFont fieldFont = platform::uiFont(platform::kGothic, 14.25);
    const int fx[3] = {15, 75, 86}, fw[3] = {54, 10, 31}, fh[3] = {21, 10, 18};
    // The route and the section entered, with a dash between them.
    const QString purposes[3] = {QStringLiteral("系統"), QString(), QStringLiteral("区間")};
    for (int i = 0; i < 3; ++i) {
        const platform::Box box{fx[i], 12, fw[i], fh[i]};
        // The middle one is only the dash; the outer two are entry fields and are given no text
        // here.
        QLabel* l = i == 1 ? platform::makeControl<QLabel>(f, indexedName("Label2", i), QStringLiteral("-"), box,
                                                           QStringLiteral("-"))
                           : platform::makeField(f, indexedName("Label2", i), purposes[i], box);
        platform::setForeColor(l, orange);
        l->setAlignment(i == 1 ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignRight | Qt::AlignTop));
        l->setFont(fieldFont);
        Label2[static_cast<size_t>(i)] = l;
    }

    struct Key { int index, x, y; };
    // Keys 0 to 9 are digits, while 10 and 11 choose whether the route or the section is being
    // typed. The table follows the layout on screen, so buttons are stored by index and not by
    // their place in it.
    const Key keys[12] = {{7, 22, 38}, {8, 54, 38}, {9, 86, 38}, {4, 22, 65}, {5, 54, 65}, {6, 86, 65},
                          {1, 22, 93}, {2, 54, 93}, {3, 86, 93}, {0, 22, 121}, {10, 54, 121}, {11, 86, 121}};
    for (const Key& k : keys) {
        const QString caption = k.index == 10 ? QStringLiteral("系統")
                              : k.index == 11 ? QStringLiteral("区間")
                                              : QString::number(k.index);
        auto* b = platform::makeControl<QPushButton>(f, indexedName("CommandButton1", k.index), caption,
                                                     {k.x, k.y, 30, k.index == 0 ? 27 : 26}, caption);
        if (k.index <= 9) {
            b->setFont(platform::uiFont(platform::kPGothic, 15.75, true));
            platform::setButtonFace(b, platform::rgb(224, 224, 224), kBlack);
        } else {
            b->setFont(platform::uiFont(platform::kPGothic, 8.25));
            platform::setButtonFace(b, platform::rgb(255, 255, 0), kBlack);
        }
        // Clicking or tabbing never gives a key the focus, so typing on the keypad leaves the
        // focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        // A copy for the handler to capture, since k refers to a local table that is gone when the
        // button is clicked.
        const int index = k.index;
        connect(b, &QPushButton::clicked, this, [this, index] { CommandButton1_Click(index); });
        CommandButton1[static_cast<size_t>(k.index)] = b;
    }

    Command1[1] = platform::makeControl<QPushButton>(f, indexedName("Command1", 1), QStringLiteral("リセット"),
                                                     {22, 150, 92, 21}, QStringLiteral("リセット"));
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });

    // The list panel is in front at start.
    Frame1[0]->raise();
}

// Plays the file named in the given sound box of the options. The box is read at each call, so an
// edited name counts from the next sound.
void frmCtl::playOptionSound(int box)
{
    mdlSndAPI::PlaySoundFile(app_.option().txtSelectSound[static_cast<size_t>(box)]->text().toStdString(), "S1", false, 0);
}

// Keys 10 and 11 switch the target and empty that field, leaving the other as it was. Digits go to
// the current target. Pressing 10, 1, 2, then 11, 3 puts 1 and 2 to the route field and 3 to the
// section field.
void frmCtl::CommandButton1_Click(int index)
{
    playOptionSound(1);
    if (index == 10) {
        KeypadTarget = Keypad::Route;
        Label2[0]->clear();
    } else if (index == 11) {
        KeypadTarget = Keypad::Section;
        Label2[2]->clear();
    } else if (index >= 0 && index <= 9) {
        QLabel* field = KeypadTarget == Keypad::Route ? Label2[0] : Label2[2];
        // The same lengths as the list panel offers: five route digits and three section digits.
        const int limit = KeypadTarget == Keypad::Route ? 5 : 3;
        field->setText(QString::fromStdString(keypadAppend(field->text().toStdString(), index, limit)));
    }
}

// Picking a digit only makes a sound. The picks stay in the lists until Command1_Click collects
// them through routeFromLists and sectionFromLists.
void frmCtl::List2_Click(int) { playOptionSound(1); }

void frmCtl::List3_Click(int) { playOptionSound(0); }

// Sends the given panel behind its siblings, which brings the other one into view. Double-clicking
// the list panel passes 0, and the keypad shows.
void frmCtl::Frame1_DblClick(int index)
{
    // The index can also come from the stored settings by way of SetCtrlDataInfo; any other value
    // leaves the stacking as it is.
    if (index != 0 && index != 1)
        return;
    // Records the panel that is behind, not the one in view. GetCtrlDataInfo saves it, and passing
    // it back here restores the same view.
    BackPanel = static_cast<int16_t>(index);
    Frame1[static_cast<size_t>(index)]->lower();
}

// Gathers the five lists from left to right. A list without a pick is passed on as nullopt in its
// place, so joinListDigits can see where the gaps are.
std::string frmCtl::routeFromLists() const
{
    std::vector<std::optional<int>> sel;
    for (auto* l : List2) sel.push_back(selectedDigit(l));
    return joinListDigits(sel);
}

std::string frmCtl::sectionFromLists() const
{
    std::vector<std::optional<int>> sel;
    for (auto* l : List3) sel.push_back(selectedDigit(l));
    return joinListDigits(sel);
}
