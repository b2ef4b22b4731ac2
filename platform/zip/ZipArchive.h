#pragma once
// Reading the members of a zip archive in place, in pieces, without unpacking it to the disk.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// An archive that cannot be opened or a member that cannot be read, with the reason.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZipArchive {
public:
    /// Opens the archive at `path` for reading; throws ZipError.
    explicit ZipArchive(const std::string& path);
    /// Opens an archive held in memory; the bytes must outlive the archive. Throws ZipError.
    static std::unique_ptr<ZipArchive> fromBytes(std::string_view bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    /// Number of members.
    uint64_t count() const;
    /// The name of member `index` as the archive stores it ("" if it has none).
    std::string name(uint64_t index) const;
    /// The unpacked size the archive states for member `index`.
    uint64_t size(uint64_t index) const;
    /// The member named exactly `name`, if any.
    std::optional<uint64_t> find(const std::string& name) const;

    /// Unpacks member `index` piece by piece, handing each piece to `sink`, which returns
    /// false to stop early. Throws ZipError when the member is damaged, encrypted or packed
    /// in a way that cannot be read.
    void read(uint64_t index, const std::function<bool(std::string_view piece)>& sink) const;

private:
    struct Handle;
    explicit ZipArchive(std::unique_ptr<Handle> h);
    std::unique_ptr<Handle> h_;
};

} // namespace platform
