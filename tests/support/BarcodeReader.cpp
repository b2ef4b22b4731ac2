/*
 * Finds the barcodes in a picture by turning it into 8-bit grey, packing the rows into one buffer
 * and having zbar scan that. A picture without a readable code gives an empty list.
 */
#include "tests/support/BarcodeReader.h"

#include <algorithm>
#include <memory>
#include <zbar.h>

namespace testing_support {

std::vector<std::string> readBarcodes(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        // Copied row by row because QImage pads its lines to four bytes, while zbar expects
        // exactly width times height bytes.
        pixels.insert(pixels.end(), line, line + grey.width());
    }
    const std::unique_ptr<zbar::zbar_image_scanner_t, void (*)(zbar::zbar_image_scanner_t*)> scanner(
        zbar::zbar_image_scanner_create(), zbar::zbar_image_scanner_destroy);
    // ZBAR_NONE applies the setting to every symbology.
    zbar::zbar_image_scanner_set_config(scanner.get(), zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar::zbar_image_t, void (*)(zbar::zbar_image_t*)> image(zbar::zbar_image_create(),
                                                                                   zbar::zbar_image_destroy);
    zbar::zbar_image_set_format(image.get(), zbar::zbar_fourcc_parse("Y800"));
    zbar::zbar_image_set_size(image.get(), static_cast<unsigned>(grey.width()), static_cast<unsigned>(grey.height()));
    // With no cleanup handler the buffer stays ours, so pixels must outlive the scan.
    zbar::zbar_image_set_data(image.get(), pixels.data(), pixels.size(), nullptr);
    std::vector<std::string> found;
    // Zero means nothing found and a negative result an error; both leave the list empty.
    if (zbar::zbar_scan_image(scanner.get(), image.get()) > 0)
        for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(image.get()); s != nullptr;
             s = zbar::zbar_symbol_next(s))
            found.push_back(std::string(zbar::zbar_get_symbol_name(zbar::zbar_symbol_get_type(s))) + ":" +
                            zbar::zbar_symbol_get_data(s));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace testing_support
