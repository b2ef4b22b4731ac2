#pragma once
// The companion library's digit format dialog: zero display mode, shift and zero fill of a
// digit display.
#include <cstdint>
#include <functional>

class QWidget;

namespace reslib {

/// A modal dialog on `owner` for a display of `keta` cells, showing the current zero mode
/// (0 to 3), shift (0 to keta - 1) and zero fill (0 to keta). Returns 1 when the user
/// confirms, with the three values as chosen; 0 on cancel, with the three values unchanged.
int32_t Call_dlg100(QWidget* owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero);

using FormatDialogFn =
    std::function<int32_t(QWidget* owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)>;

/// The words for zero mode 0 to 3, as the dialog lists them.
const char* zeroModeText(int mode);

} // namespace reslib
