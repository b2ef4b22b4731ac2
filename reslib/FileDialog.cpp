#include "reslib/FileDialog.h"

#include "platform/qt/DialogFrame.h"
#include "reslib/Dialogs.h"
#include "reslib/FileFilter.h"

#include <QFileDialog>
#include <QStringList>

namespace reslib {
namespace {
// "Waveサウンド(*.wav) (*.[wW][aA][vV])": the dialog shows the description as given (the
// details in the last parentheses are hidden) and lists by the case-blind patterns.
QStringList nameFilters(const std::string& filter)
{
    QStringList out;
    for (const FileFilterPair& pair : parseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : splitPatterns(pair.pattern))
            patterns << QString::fromStdString(caseInsensitivePattern(p));
        if (patterns.isEmpty())
            continue;
        out << QStringLiteral("%1 (%2)").arg(QString::fromStdString(pair.description), patterns.join(u' '));
    }
    return out;
}
} // namespace

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, const std::string& filter, const std::string& title)
{
    auto dlg = std::make_unique<QFileDialog>(owner, QString::fromStdString(title));
    // Our own dialog, not the desktop's: its look and its case-blind listing are the same everywhere.
    dlg->setOption(QFileDialog::DontUseNativeDialog, true);
    platform::frameDialog(dlg.get(), owner);
    dlg->setOption(QFileDialog::HideNameFilterDetails, true);
    dlg->setFileMode(QFileDialog::ExistingFile);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = nameFilters(filter);
    if (!filters.isEmpty())
        dlg->setNameFilters(filters);
    return dlg;
}

std::string Vemo3FileDlg(QWidget* owner, int flags, const std::string& filter, const std::string& initialName,
                         const std::string& title)
{
    if (const auto& fake = dialogs().file)
        return fake(owner, flags, filter, initialName, title);
    auto dlg = makeFileDialog(owner, filter, title);
    if (!initialName.empty())
        dlg->selectFile(QString::fromStdString(initialName));
    if (dlg->exec() != QDialog::Accepted)
        return {};
    const QStringList files = dlg->selectedFiles();
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

} // namespace reslib
