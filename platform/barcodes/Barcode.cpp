#include "platform/barcodes/Barcode.h"

#include "platform/runtime/LoadedLibrary.h"
#include "platform/runtime/Services.h"

#include <memory>
#include <zint.h>

namespace platform {
namespace {

// The barcode library, loaded by the first ticket that carries a barcode: a run that prints
// none never maps it. The functions called, typed from the library's own header.
struct ZintLibrary {
    decltype(&::ZBarcode_Create) ZBarcode_Create;
    decltype(&::ZBarcode_Delete) ZBarcode_Delete;
    decltype(&::ZBarcode_Encode) ZBarcode_Encode;
};

const ZintLibrary* zintLibrary()
{
    // The soname of the library the build found beside the header (platform/barcodes/CMakeLists.txt).
    static const LoadedLibrary lib(TVN_ZINT_SONAME);
    static ZintLibrary table{};
    static const ZintLibrary* loaded = bindTable(lib, table, [](const LoadedLibrary& l, ZintLibrary& f) {
        return TVN_BIND(l, f, ZBarcode_Create) && TVN_BIND(l, f, ZBarcode_Delete) && TVN_BIND(l, f, ZBarcode_Encode);
    });
    return loaded;
}

} // namespace

std::optional<std::vector<bool>> encodeBarcode(BarcodeType type, std::string_view data)
{
    if (const auto& fake = services().barcodes)
        return fake(type, data);
    const ZintLibrary* zint = zintLibrary();
    if (!zint || data.empty() || data.size() > 256)
        return std::nullopt;
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(zint->ZBarcode_Create(), zint->ZBarcode_Delete);
    if (!sym)
        return std::nullopt;
    switch (type) {
    case BarcodeType::Codabar: sym->symbology = BARCODE_CODABAR; break;
    case BarcodeType::Interleaved2of5: sym->symbology = BARCODE_C25INTER; break;
    case BarcodeType::Code128: sym->symbology = BARCODE_CODE128; break;
    }
    // Interleaved 2 of 5 gets no leading zero: an odd digit count is refused, not changed.
    if (type == BarcodeType::Interleaved2of5 && data.size() % 2 != 0)
        return std::nullopt;
    const int rc = zint->ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                         static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR || sym->rows != 1 || sym->width < 1 || sym->width > 144 * 8)
        return std::nullopt;
    std::vector<bool> modules(static_cast<size_t>(sym->width));
    for (size_t x = 0; x < modules.size(); ++x)
        modules[x] = ((sym->encoded_data[0][x >> 3] >> (x & 7)) & 1) != 0;
    return modules;
}

} // namespace platform
