// The page selectors and the sound page's sub-page buttons: Return on a page presses nothing,
// the selector of the page in front looks pressed, and no other one shows a focus or default
// frame.
#include "platform/qt/Controls.h"
#include "tests/settings/OptionFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// Finds the page on top by its place among the dialog's children. Qt keeps siblings in stacking
// order and raise() moves a widget to the end, so the page with the highest index covers the
// others. The result is -1 if none of the pages is a direct child, as indexOf() then gives -1,
// which doesn't exceed the start value.
int frontPage(frmOption* dlg)
{
    int best = -1, at = -1;
    for (int i = 0; i < 6; ++i) {
        const auto idx = dlg->children().indexOf(static_cast<QObject*>(dlg->Frame1[static_cast<size_t>(i)]));
        if (idx > best) {
            best = static_cast<int>(idx);
            at = i;
        }
    }
    return at;
}

// sendEvent() delivers at once, without the event loop. A key press that the widget doesn't accept
// is passed on to its parents, up to the window, which is where a default button would be
// triggered.
void pressReturn(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

int grey(QRgb c) { return qGray(c); }

// How a selector is drawn: its face colour (the commonest colour inside), the mean shade of
// its top and bottom edge rows, the number of caption pixels, and its 4-pixel border ring.
struct Look {
    int face = 0;
    double top = 0, bottom = 0;
    int caption = 0;
    // Holds the pixels row by row, so two rings can be equal only for buttons of the same size.
    std::vector<QRgb> ring;
};

// Measures a button from its own rendering, so the figures don't depend on what covers it on the
// screen.
Look lookOf(QPushButton* b)
{
    const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Look look;
    std::map<QRgb, int> count;
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < img.width() - 4; ++x)
            ++count[img.pixel(x, y)];
    // The caption covers fewer pixels than the surface behind it, so the most frequent colour is
    // taken as the face.
    look.face = grey(std::max_element(count.begin(), count.end(), [](const auto& l, const auto& r) { return l.second < r.second; })->first);
    // Leaves out two columns at each end, where the left and right edges would mix into the shade
    // of the top and bottom ones.
    for (int x = 2; x < img.width() - 2; ++x) {
        look.top += grey(img.pixel(x, 0)) + grey(img.pixel(x, 1));
        look.bottom += grey(img.pixel(x, img.height() - 1)) + grey(img.pixel(x, img.height() - 2));
    }
    // Two rows of (width - 4) pixels were added up: for a button 177 pixels wide that is 2 x 173 =
    // 346 samples.
    look.top /= 2.0 * (img.width() - 4);
    look.bottom /= 2.0 * (img.width() - 4);
    // Counts just pixels more than 80 levels darker than the face. With a face of 200, those below
    // 120 count, and the faint smoothing around the letters doesn't.
    for (int y = 4; y < img.height() - 4; ++y)
        for (int x = 4; x < img.width() - 4; ++x)
            if (grey(img.pixel(x, y)) < look.face - 80)
                ++look.caption;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (x < 4 || y < 4 || x >= img.width() - 4 || y >= img.height() - 4)
                look.ring.push_back(img.pixel(x, y));
    return look;
}

} // namespace

TEST_F(OptionDialogTest, ReturnOnAnyPagePressesNothing)
{
    // Counts clicks on all push buttons of the dialog, selectors included, so the test needs no
    // list of what Return might set off.
    int clicks = 0;
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    dlg->show();
    QApplication::processEvents();
    for (int page = 0; page < 6; ++page) {
        // Calls the handler directly. Clicking the selector would itself raise the counter, which
        // must still be 0 at the end.
        dlg->Option1_Click(page);
        QWidget* frame = dlg->Frame1[static_cast<size_t>(page)];
        // findChildren() searches all levels, so fields in nested frames are included, also those
        // of the sub-page that is behind.
        std::vector<QWidget*> fields;
        for (QLineEdit* t : frame->findChildren<QLineEdit*>())
            fields.push_back(t);
        for (QCheckBox* c : frame->findChildren<QCheckBox*>())
            fields.push_back(c);
        for (QWidget* w : fields) {
            w->setFocus();
            pressReturn(w);
            // Checked after each key, so the message names the field at which Return changed the
            // page or closed the dialog.
            EXPECT_EQ(frontPage(dlg), page) << w->objectName().toStdString();
            EXPECT_TRUE(dlg->isVisible()) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(clicks, 0);
    // autoDefault matters as well: in a dialog, such a button becomes the default one as soon as
    // it gets the focus.
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
    dlg->hide();
}

TEST_F(OptionDialogTest, TheSelectorInFrontIsPressedAndNoOtherShowsAFrame)
{
    dlg->show();
    QApplication::processEvents();
    struct Group {
        std::vector<QPushButton*> selectors;
        std::function<void(int)> choose;
    };
    const Group groups[] = {
        {{dlg->Option1.begin(), dlg->Option1.end()}, [this](int i) { dlg->Option1[static_cast<size_t>(i)]->click(); }},
        {{dlg->Option5.begin(), dlg->Option5.end()}, [this](int i) { dlg->Option5[static_cast<size_t>(i)]->click(); }},
    };
    // Each selector is chosen once. The next one in the group, going round from the last to the
    // first, gets the focus; in the following round that button is the pressed one, so the button
    // measured as unfocused is a different one.
    for (const Group& g : groups) {
        const auto n = static_cast<int>(g.selectors.size());
        for (int chosen = 0; chosen < n; ++chosen) {
            g.choose(chosen);
            QPushButton* pressed = g.selectors[static_cast<size_t>(chosen)];
            // Focus on another selector, as a dialog opened again on a later page has it.
            QPushButton* other = g.selectors[static_cast<size_t>((chosen + 1) % n)];
            // Has to be taken after the choice and before setFocus(), so that the focus is the
            // only thing that changes between the two measurements.
            const std::vector<QRgb> unfocused = lookOf(other).ring;
            other->setFocus();
            QApplication::processEvents();
            // Without the focus actually being there, the comparison below would pass and prove
            // nothing.
            ASSERT_TRUE(other->hasFocus());
            EXPECT_EQ(lookOf(other).ring, unfocused) << other->objectName().toStdString() << ": no focus frame";
            const Look in = lookOf(pressed);
            // Includes the selector that has the focus, so its border is also compared with that
            // of the unfocused ones.
            std::vector<Look> out;
            for (QPushButton* b : g.selectors)
                if (b != pressed)
                    out.push_back(lookOf(b));
            const std::string what = pressed->objectName().toStdString();
            EXPECT_GT(in.caption, 20) << what << ": the pressed selector shows its caption";
            EXPECT_LT(in.top, in.bottom) << what << ": sunken, shadow on top";
            for (const Look& o : out) {
                // Grey levels run from 0 to 255; a raised face of 200 needs a pressed one of 170
                // or darker.
                EXPECT_GE(o.face - in.face, 30) << what << ": plainly darker than the others";
                EXPECT_GT(o.top, o.bottom) << what << ": the others raised, light on top";
                EXPECT_GT(o.caption, 20) << what;
            }
            // Selectors of one size that are not pressed look the same around their edges:
            // no default frame on any of them.
            for (size_t k = 1; k < out.size(); ++k)
                EXPECT_EQ(out[k].ring, out[0].ring) << what;
            // In the sub-page group there is just one button left in out, so the loop above
            // compares nothing there, but the pressed border must still differ from it.
            EXPECT_NE(in.ring, out[0].ring) << what;
        }
    }
    dlg->hide();
}

TEST_F(OptionDialogTest, ArrowKeysPressTheNextSelectorAndOnlyThePressedOneIsATabStop)
{
    dlg->show();
    QApplication::processEvents();
    auto key = [](QWidget* w, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    };
    // click() selects the page without moving the focus, so the focus is set separately.
    dlg->Option1[4]->click();
    dlg->Option1[4]->setFocus();
    // The four steps go from 4 to 5, then past the end to 0, then back past the start to 5. The
    // focus must move along with the selection, or the next arrow key would start from the wrong
    // button.
    key(dlg->Option1[4], Qt::Key_Down);
    EXPECT_EQ(frontPage(dlg), 5);
    EXPECT_TRUE(dlg->Option1[5]->hasFocus());
    key(dlg->Option1[5], Qt::Key_Down); // round to the first
    EXPECT_EQ(frontPage(dlg), 0);
    key(dlg->Option1[0], Qt::Key_Up);
    EXPECT_EQ(frontPage(dlg), 5);
    // Once round the dialog with Tab, from the pressed selector through the page's controls and
    // the dialog's buttons: no other selector takes the focus on the way.
    std::set<int> reached;
    QWidget* at = dlg->Option1[5];
    // The limit ends the walk if the tab order runs in a loop that leaves out the pressed
    // selector; the check after the loop then fails.
    for (int step = 0; step < 200; ++step) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(at, &tab);
        at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        for (int i = 0; i < 6; ++i)
            if (at == dlg->Option1[static_cast<size_t>(i)])
                reached.insert(i);
        if (at == dlg->Option1[5])
            break;
    }
    EXPECT_EQ(at, dlg->Option1[5]) << "Tab comes round to the pressed selector";
    // The start is not recorded, so 5 gets in only through the return to it. Any other number
    // would be a selector that Tab stopped at.
    EXPECT_EQ(reached, std::set<int>{5});
    dlg->hide();
}

TEST_F(OptionDialogTest, TabNeverReachesAControlOfAPageBehind)
{
    dlg->show();
    QApplication::processEvents();
    // Tells whether a focused widget may be reached now. Outside the front page it must lie in no
    // page at all, as the selectors and the dialog's own buttons do; inside, it must not belong to
    // the sub-page whose Option5 button is not pressed.
    auto onShownPage = [this](const QWidget* w, int page) {
        const QWidget* front = dlg->Frame1[static_cast<size_t>(page)];
        if (!front->isAncestorOf(w))
            return !std::any_of(dlg->Frame1.begin(), dlg->Frame1.end(),
                                [w](const QWidget* f) { return f->isAncestorOf(w); });
        // On the sound page, only the sub-page in front counts.
        for (size_t k = 0; k < dlg->Frame2.size(); ++k)
            if (dlg->Frame2[k]->isAncestorOf(w) && !dlg->Option5[k]->isChecked())
                return false;
        return true;
    };
    // Runs all pages for both sub-pages, since the fields of the hidden one change with the
    // choice.
    for (int sub = 0; sub < 2; ++sub) {
        dlg->Option5_Click(sub);
        for (int page = 0; page < 6; ++page) {
            dlg->Option1[static_cast<size_t>(page)]->click();
            dlg->Option1[static_cast<size_t>(page)]->setFocus();
            // Checks first and then tabs on, so the selector at the start is covered too. The walk
            // doesn't stop when it comes round, and a short page may be passed more than once.
            for (int step = 0; step < 80; ++step) {
                QWidget* at = QApplication::focusWidget();
                ASSERT_NE(at, nullptr);
                EXPECT_TRUE(onShownPage(at, page))
                    << "page " << page << ": Tab reached " << at->objectName().toStdString();
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(at, &tab);
            }
        }
    }
    dlg->hide();
}
