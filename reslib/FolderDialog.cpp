#include "reslib/FolderDialog.h"

#include "reslib/Dialogs.h"

#include <QFileDialog>

namespace reslib {
std::string Vemo3FolderDlg(QWidget* owner, const std::string& prompt)
{
    if (const auto& fake = dialogs().folder)
        return fake(owner, prompt);
    // Our own chooser, as for files: it reads Japanese whatever desktop the program runs on.
    const QString dir = QFileDialog::getExistingDirectory(owner, QString::fromStdString(prompt), QString(),
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return dir.toStdString();
}

} // namespace reslib
