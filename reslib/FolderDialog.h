#pragma once
// The companion library's folder chooser.
#include <functional>
#include <string>

class QWidget;

namespace reslib {

/// A modal folder chooser on `owner` with the prompt as its title; the chosen folder, or
/// empty when the user cancels.
std::string Vemo3FolderDlg(QWidget* owner, const std::string& prompt);

using FolderDialogFn = std::function<std::string(QWidget* owner, const std::string& prompt)>;

} // namespace reslib
