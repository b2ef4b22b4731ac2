#pragma once
// The window "路線データの取り込み": opens a feed (chooser or a file dropped on it), lists its
// routes with a tick and an editable route number each, and imports the ticked ones into a
// folder. Reading and importing run on a worker thread; the window stays live and can cancel.
#include "tools/routeimport/FeedTask.h"
#include "tools/routeimport/ImportFolder.h"
#include "tools/routeimport/RouteRows.h"

#include <QWidget>

#include <memory>
#include <thread>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace routeimport {

class ImportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ImportWindow(QWidget* parent = nullptr);
    ~ImportWindow() override;

    /// Starts reading the feed at `path` (a ".zip" or a folder) unless a step is running.
    void openFeed(const std::string& path);
    /// Whether a feed is being read or imported.
    bool busy() const { return worker_.joinable(); }

    QLineEdit* feedField = nullptr;
    QPushButton* openZipButton = nullptr;
    QPushButton* openFolderButton = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* selectNoneButton = nullptr;
    QLineEdit* folderField = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* showFolderButton = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* importButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPlainTextEdit* summary = nullptr;

    /// The table's rows as the user has set them.
    const std::vector<RouteRow>& rows() const { return rows_; }
    /// Ticks or unticks one row, as its check box does.
    void setChecked(int row, bool checked);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void build();
    void chooseZip();
    void chooseFolder();
    void chooseTarget();
    void startImport();
    void feedRead(const std::string& path, OpenOutcome outcome);
    void imported(const std::string& folder, ImportOutcome outcome);
    void showRows();
    void numberEdited(int row, int column);
    void setBusy(const QString& step);
    void setIdle();
    void finishWorker();

    BoardFolders board_ = boardFolders();
    std::unique_ptr<gtfs::Feed> feed_;
    std::string feedPath_;
    std::vector<RouteRow> rows_;
    std::vector<QCheckBox*> checks_;
    ProgressMeter meter_;
    std::thread worker_;
    QTimer* poll_ = nullptr;
    bool filling_ = false;
};

} // namespace routeimport
