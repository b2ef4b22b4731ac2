#pragma once
// Modal dialogs as the window manager sees them: each belongs to its owner's window, and none
// can be minimised away while it holds the program modal (the other windows stay locked, with
// no way back to the dialog).

class QDialog;
class QWidget;

namespace platform {

/// Frames `dialog` as a dialog of `owner`'s window (null: of no window): transient for that
/// window, asking the window manager for no minimise or maximise box (and for a close box only
/// when `closeBox`), and shown again at once should the manager minimise it while it is shown.
/// Call it before the dialog is shown; calling it again only changes the owner.
void frameDialog(QDialog* dialog, QWidget* owner, bool closeBox = true);

} // namespace platform
