#pragma once
// The platform's picture loader: a picture file (bitmap, GIF, JPEG, and whatever else the
// drawing layer reads, told by its content, not its name) for the board's face. Failures are
// AppErrors with the numbers the board's messages know: 53 file not found, 76 path not found,
// 75 not accessible, 57 device error, 481 no usable picture, 7 out of memory.
#include <memory>
#include <string>

namespace platform {

/// A loaded picture. What it holds belongs to the drawing layer (platform/pictures/QtPicture.h); code
/// without that layer only passes it on.
class Picture {
public:
    struct Pixels;
    Picture() = default;
    explicit Picture(std::shared_ptr<const Pixels> pixels) : pixels_(std::move(pixels)) {}
    /// The drawing layer's picture, or null for an empty one.
    const Pixels* pixels() const { return pixels_.get(); }

private:
    std::shared_ptr<const Pixels> pixels_;
};

/// Loads the picture file at path; throws AppError with the numbers above. Tests put a double
/// in the loader's place through platform::services().pictures.
Picture LoadPicture(const std::string& path);

} // namespace platform
