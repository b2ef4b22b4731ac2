#pragma once
// The companion library's file chooser.
#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QWidget;

namespace reslib {

/// A modal file chooser on `owner`. `filter` holds description and pattern pairs, each text
/// ended by a NUL and the list by one more NUL; patterns match whatever the case of the file's
/// extension. `flags` (always 0) and `initialName` (always empty) are accepted as the callers
/// pass them. Returns the chosen file's full path, or empty when the user cancels.
std::string Vemo3FileDlg(QWidget* owner, int flags, const std::string& filter, const std::string& initialName,
                         const std::string& title);

/// The real chooser, set up but not shown (for tests of its filters and listing).
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* owner, const std::string& filter, const std::string& title);

using FileDialogFn = std::function<std::string(QWidget* owner, int flags, const std::string& filter,
                                               const std::string& initialName, const std::string& title)>;

} // namespace reslib
