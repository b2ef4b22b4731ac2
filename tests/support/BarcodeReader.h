#pragma once
// An independent barcode reader for the tests: the platform's scanner library reads what we draw.
#include <QImage>
#include <string>
#include <vector>

namespace testing_support {

/// Every barcode found in the picture as "type:data" ("Codabar:A120003B", "I2/5:12000303",
/// "CODE-128:..."), sorted.
std::vector<std::string> readBarcodes(const QImage& picture);

} // namespace testing_support
