#include "reslib/FolderDialog.h"

#include <QFileDialog>

namespace reslib {
namespace {
FolderDialogFn& fake()
{
    static FolderDialogFn f;
    return f;
}
} // namespace

std::string Vemo3FolderDlg(QWidget* owner, const std::string& prompt)
{
    if (fake())
        return fake()(owner, prompt);
    // Our own chooser, as for files: it reads Japanese whatever desktop the program runs on.
    const QString dir = QFileDialog::getExistingDirectory(owner, QString::fromStdString(prompt), QString(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return dir.toStdString();
}

void setFolderDialogForTesting(FolderDialogFn fn) { fake() = std::move(fn); }

} // namespace reslib
