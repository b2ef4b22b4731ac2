#include "reslib/FolderDialog.h"

#include "reslib/Dialogs.h"

#include <QFileDialog>

namespace reslib {
std::string Vemo3FolderDlg(QWidget* owner, const std::string& prompt)
{
    if (const auto& fake = dialogs().folder)
        return fake(owner, prompt);
    const QString dir = QFileDialog::getExistingDirectory(owner, QString::fromStdString(prompt), QString(),
                                                          QFileDialog::ShowDirsOnly);
    return dir.toStdString();
}

} // namespace reslib
