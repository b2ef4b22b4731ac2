#pragma once
// The drawing layer's side of a loaded picture.
#include "platform/pictures/PictureLoader.h"

#include <QImage>

class QIODevice;

namespace platform {

struct Picture::Pixels {
    QImage image;
};

/// The picture as an image (a null image for an empty picture); shares its pixels.
inline QImage toImage(const Picture& picture)
{
    return picture.pixels() ? picture.pixels()->image : QImage();
}

/// A picture holding the image; shares its pixels.
inline Picture fromImage(const QImage& image)
{
    return Picture(std::make_shared<const Picture::Pixels>(Picture::Pixels{image}));
}

/// Reads a picture from an open device, as LoadPicture reads a file; throws AppError 481 for no
/// usable picture, 57 for a device error, 7 for a picture too large to hold.
Picture readPicture(QIODevice& device);

} // namespace platform
