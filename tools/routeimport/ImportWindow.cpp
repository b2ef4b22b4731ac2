/*
 * Lets the user open a feed, choose and number its routes, and import them into a folder. Each
 * long step runs on worker_, which touches no control: it reports through meter_, polled by a
 * timer, and posts its outcome back to the window's thread, where feedRead() or imported() joins
 * it. setBusy() locks the controls for the length of a step and setIdle() releases them. rows_
 * holds the truth about the routes; the table and checks_ show it under the same indices.
 */
#include "tools/routeimport/ImportWindow.h"

#include "platform/runtime/AppError.h"
#include "platform/qt/Controls.h"
#include "platform/files/FileStore.h"
#include "platform/runtime/Services.h"
#include "reslib/FileDialog.h"
#include "reslib/FolderDialog.h"
#include "tools/routeimport/ImportFolder.h"
#include "tools/routeimport/ImportSummary.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include <filesystem>

using platform::makeControl;

namespace routeimport {
namespace {

const char* const kTitle = "路線データの取り込み";

// The order is that of the header labels and widths in build(). kColumns comes last so that its
// value is the number of columns.
enum Column { kTick, kNumber, kRouteId, kName, kStretch, kStops, kTrips, kFares, kColumns };

QString q(const std::string& s) { return QString::fromStdString(s); }

void tell(const std::string& text) { platform::msgBox(text, kTitle, platform::MsgIcon::Exclamation); }

bool ask(const std::string& text)
{
    return platform::msgBox(text, kTitle, platform::MsgIcon::Question, platform::MsgButtons::YesNo)
           == platform::MsgAnswer::Yes;
}

// The one local file or folder a drop carries; empty for anything else.
std::string droppedPath(const QMimeData* data)
{
    // The tests run from left to right, so front() is reached only when there is exactly one URL.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile().toStdString();
}

} // namespace

ImportWindow::ImportWindow(QWidget* parent) : QWidget(parent)
{
    // build() comes first because the lines after it use the controls it creates.
    build();
    folderField->setText(q(defaultImportFolder(board_)));
    setIdle();
}

ImportWindow::~ImportWindow()
{
    // The worker reads the feed and the meter, members of this window: it ends first.
    meter_.cancel();
    // A std::thread destroyed while still joinable ends the program. An outcome the worker has
    // already posted is dropped by Qt along with the window.
    if (worker_.joinable())
        worker_.join();
}

void ImportWindow::build()
{
    setWindowTitle(QString::fromUtf8(kTitle));
    setObjectName(QStringLiteral("ImportWindow"));
    // The controls are placed by pixel rectangles and no layout moves them, hence the fixed size.
    setFixedSize(780, 560);
    setAcceptDrops(true);

    makeControl<QLabel>(this, QStringLiteral("FeedLabel"), QStringLiteral("路線データ："), {10, 14, 80, 20},
                        QStringLiteral("路線データ："));
    feedField =
        makeControl<QLineEdit>(this, QStringLiteral("FeedField"), QStringLiteral("路線データ"), {90, 11, 372, 26});
    feedField->setReadOnly(true);
    feedField->setPlaceholderText(QStringLiteral("まだ開いていません"));
    openZipButton = makeControl<QPushButton>(this, QStringLiteral("OpenZip"), QStringLiteral("ZIPファイルを開く…"),
                                             {468, 10, 148, 28}, QStringLiteral("ZIPファイルを開く…"));
    openFolderButton =
        makeControl<QPushButton>(this, QStringLiteral("OpenFolder"), QStringLiteral("フォルダーから開く…"),
                                 {620, 10, 150, 28}, QStringLiteral("フォルダーから開く…"));
    makeControl<QLabel>(this, QStringLiteral("DropHint"),
                        QStringLiteral("ZIPファイルやフォルダーをこの窓に落としても開けます。"), {10, 42, 760, 20},
                        QStringLiteral("ZIPファイルやフォルダーをこの窓に落としても開けます。"));

    table = makeControl<QTableWidget>(this, QStringLiteral("Routes"), QStringLiteral("路線"), {10, 66, 760, 230}, 0,
                                      int(kColumns));
    table->setHorizontalHeaderLabels({QStringLiteral("取込"), QStringLiteral("系統番号"), QStringLiteral("路線ID"),
                                      QStringLiteral("路線名"), QStringLiteral("区間"), QStringLiteral("停留所"),
                                      QStringLiteral("便数"), QStringLiteral("運賃")});
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(24);
    table->horizontalHeader()->setFixedHeight(26);
    table->horizontalHeader()->setStretchLastSection(true);
    // These add up to 740 of the table's 760 pixels; the last column stretches over whatever is
    // left.
    const int widths[kColumns] = {40, 70, 90, 150, 190, 50, 50, 100};
    for (int c = 0; c < kColumns; ++c)
        table->setColumnWidth(c, widths[c]);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The triggers apply to the whole table, but only an item flagged editable reacts, and
    // showRows() flags just the number of an importable route.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // The signal fires for changes made by code as well as by typing; filling_ tells
    // numberEdited() to ignore those of showRows().
    connect(table, &QTableWidget::cellChanged, this, &ImportWindow::numberEdited);

    selectAllButton = makeControl<QPushButton>(this, QStringLiteral("SelectAll"), QStringLiteral("すべて選ぶ"),
                                               {10, 302, 90, 26}, QStringLiteral("すべて選ぶ"));
    selectNoneButton = makeControl<QPushButton>(this, QStringLiteral("SelectNone"), QStringLiteral("選択を外す"),
                                                {105, 302, 90, 26}, QStringLiteral("選択を外す"));
    makeControl<QLabel>(this, QStringLiteral("FolderLabel"), QStringLiteral("書き込み先："), {10, 340, 80, 20},
                        QStringLiteral("書き込み先："));
    folderField =
        makeControl<QLineEdit>(this, QStringLiteral("FolderField"), QStringLiteral("書き込み先"), {90, 337, 468, 26});
    browseButton = makeControl<QPushButton>(this, QStringLiteral("Browse"), QStringLiteral("参照…"), {562, 336, 74, 28},
                                            QStringLiteral("参照…"));
    showFolderButton = makeControl<QPushButton>(this, QStringLiteral("ShowFolder"), QStringLiteral("書き込み先を開く"),
                                                {640, 336, 130, 28}, QStringLiteral("書き込み先を開く"));
    progressBar =
        makeControl<QProgressBar>(this, QStringLiteral("Progress"), QStringLiteral("進み具合"), {10, 375, 560, 24});
    // The range matches permille(), so its value goes to the bar unscaled.
    progressBar->setRange(0, 1000);
    importButton = makeControl<QPushButton>(this, QStringLiteral("Import"), QStringLiteral("取り込む"),
                                            {580, 372, 100, 30}, QStringLiteral("取り込む"));
    cancelButton = makeControl<QPushButton>(this, QStringLiteral("Cancel"), QStringLiteral("中止"), {685, 372, 85, 30},
                                            QStringLiteral("中止"));
    summary = makeControl<QPlainTextEdit>(this, QStringLiteral("Summary"), QStringLiteral("結果"), {10, 410, 760, 140});
    summary->setReadOnly(true);

    connect(openZipButton, &QPushButton::clicked, this, &ImportWindow::chooseZip);
    connect(openFolderButton, &QPushButton::clicked, this, &ImportWindow::chooseFolder);
    // Both buttons go through setChecked(), which passes over the routes that cannot be imported.
    connect(selectAllButton, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < int(rows_.size()); ++r)
            setChecked(r, true);
    });
    connect(selectNoneButton, &QPushButton::clicked, this, [this] {
        for (int r = 0; r < int(rows_.size()); ++r)
            setChecked(r, false);
    });
    connect(browseButton, &QPushButton::clicked, this, &ImportWindow::chooseTarget);
    connect(showFolderButton, &QPushButton::clicked, this,
            [this] { platform::services().shell->openFolder(folderField->text().trimmed().toStdString()); });
    connect(importButton, &QPushButton::clicked, this, &ImportWindow::startImport);
    // This only raises a flag. The step ends when it notices it, and the controls stay locked
    // until its outcome arrives.
    connect(cancelButton, &QPushButton::clicked, this, [this] { meter_.cancel(); });

    poll_ = new QTimer(this);
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, [this] { progressBar->setValue(meter_.permille()); });
}

void ImportWindow::chooseZip()
{
    using namespace std::string_literals;
    // The filter list contains null characters, so it needs the s suffix: made from a plain
    // literal, the string would end at the first of them.
    const std::string path =
        reslib::Vemo3FileDlg(this, 0, "路線データ（ZIP）\0*.zip\0すべてのファイル\0*\0\0"s, "", "路線データを開く");
    if (!path.empty())
        openFeed(path);
}

void ImportWindow::chooseFolder()
{
    const std::string path = reslib::Vemo3FolderDlg(this, "路線データのフォルダーを選んでください");
    if (!path.empty())
        openFeed(path);
}

void ImportWindow::chooseTarget()
{
    const std::string path = reslib::Vemo3FolderDlg(this, "書き込み先のフォルダーを選んでください");
    if (!path.empty())
        folderField->setText(q(path));
}

void ImportWindow::openFeed(const std::string& path)
{
    // Starting a thread in worker_ while it still holds another would end the program, so one step
    // must be finished before the next begins.
    if (busy())
        return;
    // The reset must come before the thread starts: a cancel left from the last step would stop
    // this one at once, and the bar would show the old figures.
    meter_.reset();
    feedField->setText(q(path));
    summary->clear();
    setBusy(QStringLiteral("読み込み中… %p%"));
    // The path is captured by value, since the reference is not good beyond this call.
    worker_ = std::thread([this, path] {
        // The outcome owns the feed through a unique_ptr and cannot be copied; holding it in a
        // shared_ptr lets the posted lambda be copied. The namespace is spelled out because plain
        // openFeed would find the member function.
        auto outcome = std::make_shared<OpenOutcome>(routeimport::openFeed(path, meter_));
        // The queued call runs in the window's event loop, so feedRead() may use the controls and
        // join the worker that posted it.
        QMetaObject::invokeMethod(
            this, [this, path, outcome] { feedRead(path, std::move(*outcome)); }, Qt::QueuedConnection);
    });
}

void ImportWindow::feedRead(const std::string& path, OpenOutcome outcome)
{
    finishWorker();
    if (outcome.feed) {
        // The old feed is replaced only once a new one has been read, and after finishWorker(), so
        // no thread is still using it.
        feed_ = std::move(outcome.feed);
        feedPath_ = path;
        rows_ = rowsOf(feed_->routes());
        showRows();
        summary->setPlainText(
            q("路線 " + std::to_string(rows_.size()) + " 本を読みました。取り込む路線にチェックを付けてください。"));
    } else {
        // The feed read before, if any, stays open with its routes.
        summary->setPlainText(q(outcome.cancelled ? "読み込みを中止しました。" : outcome.error));
    }
    // openFeed() had already shown the new path. After a failure or a cancel this puts back the
    // path of the feed that is still open, or clears the field if there is none.
    feedField->setText(q(feedPath_));
    setIdle();
}

void ImportWindow::showRows()
{
    // Each setItem() below raises cellChanged, which numberEdited() would otherwise take for the
    // user's typing.
    filling_ = true;
    table->setRowCount(int(rows_.size()));
    checks_.assign(rows_.size(), nullptr);
    for (int r = 0; r < int(rows_.size()); ++r) {
        const RouteRow& row = rows_[size_t(r)];
        // The table takes ownership of the cell widget and the items, and the cell owns its layout
        // and check box. checks_ only borrows the boxes, until the next call replaces them.
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto* check = new QCheckBox;
        check->setAccessibleName(q("路線 " + row.routeId + " を取り込む"));
        check->setChecked(row.checked);
        check->setEnabled(row.importable);
        layout->addWidget(check);
        // The index is captured, not the row, and rows_ is looked up when the box is toggled.
        connect(check, &QCheckBox::toggled, this, [this, r](bool on) { rows_[size_t(r)].checked = on; });
        checks_[size_t(r)] = check;
        table->setCellWidget(r, kTick, cell);

        const auto text = [&](Column c, const std::string& s, bool editable = false) {
            auto* item = new QTableWidgetItem(q(s));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (editable)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (c == kStops || c == kTrips || c == kNumber)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(q(s));
            table->setItem(r, c, item);
        };
        // A route that cannot be imported shows "-" and cannot be edited, while rows_ keeps its
        // own number.
        text(kNumber, row.importable ? row.number : "-", row.importable);
        text(kRouteId, row.routeId);
        text(kName, row.name);
        text(kStretch, row.stretch);
        text(kStops, std::to_string(row.stops));
        text(kTrips, std::to_string(row.trips));
        text(kFares, row.fares);
    }
    filling_ = false;
}

void ImportWindow::setChecked(int row, bool checked)
{
    if (row < 0 || row >= int(rows_.size()) || !rows_[size_t(row)].importable)
        return;
    // The box is set, not the row: its toggled signal updates rows_, so the two cannot drift
    // apart.
    checks_[size_t(row)]->setChecked(checked);
}

void ImportWindow::numberEdited(int row, int column)
{
    if (filling_ || column != kNumber || row < 0 || row >= int(rows_.size()))
        return;
    QTableWidgetItem* item = table->item(row, column);
    // The text is stored as typed, even when wrong, so that the selection check in startImport()
    // judges what the user sees.
    rows_[size_t(row)].number = item->text().toStdString();
    // Setting the background or the tooltip raises cellChanged again. The nested call finds the
    // same text and sets the same values, and an unchanged value raises nothing, which ends the
    // chain.
    const NumberCheck n = checkNumber(rows_[size_t(row)].number);
    // A wrong number is marked where it is; the import names it when it is asked for.
    item->setBackground(n.problem.empty() ? QBrush() : QBrush(QColor(255, 210, 210)));
    item->setToolTip(q(n.problem.empty() ? rows_[size_t(row)].number : n.problem));
}

void ImportWindow::startImport()
{
    if (busy() || !feed_)
        return;
    const std::string folder = folderField->text().trimmed().toStdString();
    if (folder.empty()) {
        tell("書き込み先のフォルダーを選んでください。");
        return;
    }
    // The choices are checked before the disk is touched, so a wrong number does not leave a newly
    // made folder behind.
    const Selection selection = selectionOf(rows_);
    if (!selection.problem.empty()) {
        tell(selection.problem);
        return;
    }
    std::error_code ec;
    // With the error_code the test gives false instead of throwing. pathExists() then tells a file
    // of that name, which is refused, from a missing folder, which may be made.
    if (!std::filesystem::is_directory(folder, ec)) {
        if (platform::pathExists(folder)) {
            tell("書き込み先 " + folder + " はフォルダーではありません。");
            return;
        }
        if (!ask("フォルダー " + folder + " はありません。作りますか？"))
            return;
        try {
            platform::makeFolders(folder);
        } catch (const platform::AppError& e) {
            tell("フォルダー " + folder + " を作れません：" + e.description());
            return;
        }
    }
    gtfs::ImportOptions options;
    options.choices = selection.choices;
    // The folder exists by now, so the names can be looked up in it. Overwriting is switched on
    // only after the user has seen the list and agreed; a no leaves the existing files as they
    // are.
    const std::vector<std::string> inTheWay = filesInTheWay(folder, options.choices);
    if (!inTheWay.empty()) {
        std::string list;
        for (const std::string& name : inTheWay)
            list += "\n  " + name;
        if (!ask("書き込み先にもう次のファイルがあります：" + list + "\n置き換えますか？"))
            return;
        options.overwrite = true;
    }

    meter_.reset();
    summary->clear();
    setBusy(QStringLiteral("取り込み中… %p%"));
    // The worker borrows the feed. It stays in place because openFeed() does nothing while a step
    // runs and the destructor joins the worker first. Folder and options are copied, so the thread
    // reads no controls.
    const gtfs::Feed* feed = feed_.get();
    worker_ = std::thread([this, feed, folder, options] {
        auto outcome = std::make_shared<ImportOutcome>(importRoutes(*feed, folder, options, meter_));
        QMetaObject::invokeMethod(
            this, [this, folder, outcome] { imported(folder, std::move(*outcome)); }, Qt::QueuedConnection);
    });
}

void ImportWindow::imported(const std::string& folder, ImportOutcome outcome)
{
    finishWorker();
    std::string text = outcome.cancelled ? cancelledText() : summaryText(outcome.result, folder);
    // The note is added only after a successful import, and is empty when the board reads its
    // announcements from this same folder.
    if (outcome.result.ok)
        text += tapeFolderNote(folder, board_.tape, currentFolder());
    summary->setPlainText(q(text));
    setIdle();
}

void ImportWindow::finishWorker()
{
    // Posting the outcome is the worker's last act, so after a normal finish this join hardly
    // waits. It also leaves worker_ free for the next thread.
    if (worker_.joinable())
        worker_.join();
    poll_->stop();
}

void ImportWindow::setBusy(const QString& step)
{
    progressBar->setFormat(step);
    progressBar->setValue(0);
    poll_->start();
    // With these locked, the routes and the folder cannot be changed under a running step. The
    // button that shows the folder is left out and stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{openZipButton, openFolderButton, table, selectAllButton,
                                                      selectNoneButton, folderField, browseButton, importButton})
        w->setEnabled(false);
    cancelButton->setEnabled(true);
}

void ImportWindow::setIdle()
{
    progressBar->setFormat(QStringLiteral("%p%"));
    // The bar keeps the position the last step reached; before any step the meter gives 0.
    progressBar->setValue(meter_.permille());
    // The routes of an earlier feed count too, so they can still be imported after a later read
    // has failed.
    const bool haveRoutes = !rows_.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{openZipButton, openFolderButton, folderField, browseButton})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{table, selectAllButton, selectNoneButton, importButton})
        w->setEnabled(haveRoutes);
    cancelButton->setEnabled(false);
}

void ImportWindow::closeEvent(QCloseEvent* event)
{
    // A step that runs is stopped; the window closes when it has.
    meter_.cancel();
    // The join holds up the window until the step notices the cancel. An outcome posted meanwhile
    // may still be delivered if the window lives on, and finishWorker() accepts a worker already
    // joined.
    finishWorker();
    event->accept();
}

void ImportWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt delivers no drop, so during a step the pointer already shows that
    // nothing can be dropped.
    if (!busy() && !droppedPath(event->mimeData()).empty())
        event->acceptProposedAction();
}

void ImportWindow::dropEvent(QDropEvent* event)
{
    const std::string path = droppedPath(event->mimeData());
    // Asked again here, since a step may have begun after the drag entered the window.
    if (path.empty() || busy())
        return;
    event->acceptProposedAction();
    openFeed(path);
}

} // namespace routeimport
