#include "reslib/FolderDialog.h"

#include "platform/qt/DialogFrame.h"
#include "reslib/Dialogs.h"

#include <QFileDialog>

namespace reslib {
std::string Vemo3FolderDlg(QWidget* owner, const std::string& prompt)
{
    if (const auto& fake = dialogs().folder)
        return fake(owner, prompt);
    // Our own chooser, as for files: it reads Japanese whatever desktop the program runs on.
    QFileDialog dlg(owner, QString::fromStdString(prompt));
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    platform::frameDialog(&dlg, owner);
    if (dlg.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dlg.selectedFiles();
    return chosen.isEmpty() ? std::string() : chosen.front().toStdString();
}

} // namespace reslib
