#pragma once
// The companion library's colour chooser.
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace reslib {

/// The custom-colour block the chooser reads and updates: 17 values of 32 bits (68 bytes).
/// The first 16 are the chooser's custom colours (0x00BBGGRR); the 17th is kept as it is.
using CustColorBlock = std::array<uint32_t, 17>;

/// A modal colour chooser on `owner`, starting from `colour` (0x00BBGGRR) and offering the
/// block's custom colours. On a choice: returns non-zero, `colour` holds it and the block the
/// custom colours as the user left them. On cancel: returns 0 and changes nothing.
int Vemo3ChooseColor(QWidget* owner, uint32_t& colour, CustColorBlock& custColors);

using ColorDialogFn = std::function<int(QWidget* owner, uint32_t& colour, CustColorBlock& custColors)>;

} // namespace reslib
