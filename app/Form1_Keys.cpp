// The board's right-click menu and the keys of both windows, which share their actions.
#include "app/AppWindows.h"
#include "app/Form1.h"
#include "platform/qt/Controls.h"
#include "route/frmCtl.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {

// A combo box opens its list with F4: while one has the focus it keeps that key, which is the
// announcement's "送り" elsewhere in the windows.
class ComboBoxKeepsF4 : public QObject {
public:
    using QObject::QObject;

protected:
    // Installed on the application object, it sees the events of every widget. Before matching a
    // shortcut Qt sends the focus widget a ShortcutOverride; accepting it makes the key arrive as
    // an ordinary key press, which the combo box then handles.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride && qobject_cast<QComboBox*>(watched) != nullptr) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // F4 with a modifier, such as Alt+F4, is left to its usual handling.
            if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier) {
                e->accept();
                return true;
            }
        }
        return false;
    }
};

} // namespace

// Works over two calls. The first makes the actions, adds them to this window and returns without
// asking for the control panel; the next one adds the same actions to the panel.
void Form1::buildCommands()
{
    if (actions_.empty()) {
        qApp->installEventFilter(new ComboBoxKeepsF4(this));
        auto* zooms = new QActionGroup(this);
        for (const BoardKey& k : kBoardKeys) {
            auto* a = new QAction(QString::fromUtf8(k.caption.data(), static_cast<qsizetype>(k.caption.size())), this);
            a->setShortcut(QKeySequence(QString::fromLatin1(k.key.data(), static_cast<qsizetype>(k.key.size()))));
            // In either window, not in their dialogs.
            a->setShortcutContext(Qt::WindowShortcut);
            const BoardCommand command = k.command;
            // triggered comes from a key or a menu choice but not from setChecked, so
            // syncCommandChecks can set the marks without running a command.
            connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
            addAction(a);
            actions_[command] = a;
            switch (command) {
            case BoardCommand::Zoom1:
            case BoardCommand::Zoom2:
            case BoardCommand::Zoom3:
            case BoardCommand::Zoom4:
                a->setCheckable(true);
                a->setActionGroup(zooms);
                break;
            case BoardCommand::FullScreen:
            case BoardCommand::AutoRun:
                a->setCheckable(true);
                break;
            default:
                break;
            }
        }
        // Kept out of actions_, so neither the menu nor BoardAction offers it.
        leaveFullScreen_ = new QAction(this);
        leaveFullScreen_->setShortcut(QKeySequence(QString::fromLatin1(kLeaveFullScreenKey.data(),
                                                                       static_cast<qsizetype>(kLeaveFullScreenKey.size()))));
        leaveFullScreen_->setShortcutContext(Qt::WindowShortcut);
        leaveFullScreen_->setEnabled(false);
        connect(leaveFullScreen_, &QAction::triggered, this, [this] { setFullScreen(false); });
        addAction(leaveFullScreen_);
        // leaveFullScreen_ must exist by now: syncCommandChecks uses it untested once actions_ is
        // filled.
        syncCommandChecks();
        return;
    }
    // The control panel takes the same keys, once it exists.
    QWidget& panel = app_.ctl();
    for (auto& [command, action] : actions_)
        if (!panel.actions().contains(action))
            panel.addAction(action);
    if (!panel.actions().contains(leaveFullScreen_))
        panel.addAction(leaveFullScreen_);
}

void Form1::buildMenu()
{
    // Made at its first use: a menu costs the start-up memory that the keys do not.
    if (boardMenu_)
        return;
    boardMenu_ = new QMenu(this);
    boardMenu_->setObjectName(QStringLiteral("BoardMenu"));
    QMenu* m = boardMenu_;
    // The commands must have been built before: operator[] would give a null action for a missing
    // one.
    for (BoardCommand c : {BoardCommand::Zoom1, BoardCommand::Zoom2, BoardCommand::Zoom3, BoardCommand::Zoom4,
                           BoardCommand::FullScreen})
        m->addAction(actions_[c]);
    m->addSeparator();
    m->addAction(actions_[BoardCommand::AutoRun]);
    QMenu* intervals = m->addMenu(QStringLiteral("自動運行の間隔"));
    auto* group = new QActionGroup(m);
    for (int seconds : kAutoRunIntervals) {
        QAction* a = intervals->addAction(QStringLiteral("%1秒").arg(seconds));
        a->setCheckable(true);
        // The data marks this entry as an interval for syncCommandChecks, which looks for entries
        // with valid data.
        a->setData(seconds);
        a->setActionGroup(group);
        connect(a, &QAction::triggered, this, [this, seconds] {
            setAutoRunInterval(seconds);
            keepView();
        });
    }
    m->addSeparator();
    for (BoardCommand c : {BoardCommand::StepForward, BoardCommand::StepBack, BoardCommand::Erase,
                           BoardCommand::TapeNext, BoardCommand::TapeBack, BoardCommand::TapeStop})
        m->addAction(actions_[c]);
    m->addSeparator();
    QAction* copy = m->addAction(QStringLiteral("表示の画像をコピー"));
    connect(copy, &QAction::triggered, this, [this] { CopyBoardPicture(); });
    QAction* save = m->addAction(QStringLiteral("表示の画像を保存(PNG)..."));
    connect(save, &QAction::triggered, this, [this] { saveBoardPictureAs(); });
}

QAction* Form1::BoardAction(BoardCommand command) const
{
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

void Form1::syncCommandChecks()
{
    // setAutoRunInterval leads here whether or not the actions are made yet.
    if (actions_.empty())
        return;
    const BoardCommand zooms[] = {BoardCommand::Zoom1, BoardCommand::Zoom2, BoardCommand::Zoom3, BoardCommand::Zoom4};
    // In the window at zoom 2 only i = 1 is checked; on the full screen none of the four is.
    for (int i = 0; i < 4; ++i)
        actions_[zooms[i]]->setChecked(!view_.fullScreen && view_.zoom == i + 1);
    actions_[BoardCommand::FullScreen]->setChecked(view_.fullScreen);
    actions_[BoardCommand::AutoRun]->setChecked(AutoRunning());
    leaveFullScreen_->setEnabled(view_.fullScreen);
    // findChildren also searches the interval submenu. Separators and the two picture entries
    // carry no data and are skipped; the command actions belong to the window, not to the menu.
    if (boardMenu_)
        for (QAction* a : boardMenu_->findChildren<QAction*>())
            if (a->data().isValid())
                a->setChecked(a->data().toInt() == view_.autoRunIntervalSeconds);
}

void Form1::ShowBoardMenu(const QPoint& at)
{
    buildMenu();
    // Comes after buildMenu, so that a menu just made shows the current interval checked.
    syncCommandChecks();
    boardMenu_->popup(at);
}

void Form1::runCommand(BoardCommand command)
{
    frmCtl& ctl = app_.ctl();
    // The keys that stand for the control panel's buttons click them: what a click does, the
    // key does, and a disabled button takes neither.
    auto click = [](QAbstractButton* b) {
        if (b)
            b->click();
    };
    switch (command) {
    case BoardCommand::Zoom1: setZoom(1); break;
    case BoardCommand::Zoom2: setZoom(2); break;
    case BoardCommand::Zoom3: setZoom(3); break;
    case BoardCommand::Zoom4: setZoom(4); break;
    // Decided by view_, not by the action's mark, which Qt has already flipped when triggered
    // arrives.
    case BoardCommand::FullScreen: setFullScreen(!view_.fullScreen); break;
    case BoardCommand::AutoRun: ToggleAutoRun(); break;
    // click() emits clicked, so a push button watched by BoardAutoRun also stops the automatic
    // run. The run's own steps call the panel's handlers directly instead.
    case BoardCommand::StepForward: click(ctl.Command2[1]); break;
    case BoardCommand::StepBack: click(ctl.Command2[0]); break;
    case BoardCommand::Erase: click(ctl.Check1); break;
    case BoardCommand::TapeNext: click(ctl.cmdTapeNext); break;
    case BoardCommand::TapeBack: click(ctl.cmdTapeBack); break;
    case BoardCommand::TapeStop: click(ctl.cmdTapeStop); break;
    }
    // Choosing a checkable action changes its mark at once; this puts the marks back to the real
    // state, as when a started run ended immediately.
    syncCommandChecks();
}
