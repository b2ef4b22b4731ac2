// A user's panel picture from any bytes, through the picture loader as the board loads one.
// The formats are decoded by the drawing layer's readers (bitmap, GIF, JPEG, PNG and the rest).
#include "platform/runtime/AppError.h"
#include "platform/pictures/QtPicture.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    try {
        const QImage image = platform::toImage(platform::readPicture(device));
        if (image.isNull())
            std::abort(); // a picture that loads has pixels to draw
    } catch (const platform::AppError& e) {
        namespace err = platform::err;
        if (e.number() != err::InvalidPicture && e.number() != err::OutOfMemory && e.number() != err::DeviceIO)
            std::abort();
    }
    return 0;
}
