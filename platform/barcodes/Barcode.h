#pragma once
// Barcode symbols, encoded by the platform's barcode library.
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class BarcodeType { Codabar, Interleaved2of5, Code128 };

/// The modules of the one-row symbol that encodes `data`, left to right (true: a bar, each
/// module one narrow unit wide, no quiet zone); empty when the symbology cannot carry the data.
std::optional<std::vector<bool>> encodeBarcode(BarcodeType type, std::string_view data);

} // namespace platform
