/*
 * Reads zip archives through libzip, from a path or from bytes in memory. Either way a Handle owns
 * the open archive and discards it at the end. Entries go by index: find turns a name into one,
 * which name, size and read accept. Failures to open or read throw ZipError, while count, name and
 * size answer with 0 or an empty string.
 */
#include "platform/zip/ZipArchive.h"

#include <vector>
#include <zip.h>

namespace platform {

struct ZipArchive::Handle {
    zip_t* zip = nullptr;
    ~Handle()
    {
        // Null when opening failed, as the Handle exists before the archive is opened.
        if (zip != nullptr)
            zip_discard(zip); // read-only: nothing to write back
    }
};

namespace {

std::string errorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

} // namespace

ZipArchive::ZipArchive(std::unique_ptr<Handle> h) : h_(std::move(h)) {}

ZipArchive::ZipArchive(const std::string& path) : h_(std::make_unique<Handle>())
{
    int code = 0;
    h_->zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (h_->zip == nullptr)
        throw ZipError("cannot open " + path + " as a zip archive: " + errorText(code));
}

std::unique_ptr<ZipArchive> ZipArchive::fromBytes(std::string_view bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, and it makes no copy, so the bytes must outlive
    // the archive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (src == nullptr) {
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError("cannot read the zip archive: " + text);
    }
    auto h = std::make_unique<Handle>();
    h->zip = zip_open_from_source(src, ZIP_RDONLY, &error);
    if (h->zip == nullptr) {
        // libzip takes over the source only when the open succeeds; after a failure it is still
        // ours to free.
        zip_source_free(src);
        const std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ZipError("cannot read the zip archive: " + text);
    }
    zip_error_fini(&error);
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(h)));
}

// Defined here, where Handle is complete, as unique_ptr needs to delete it.
ZipArchive::~ZipArchive() = default;

uint64_t ZipArchive::count() const
{
    const zip_int64_t n = zip_get_num_entries(h_->zip, 0);
    return n < 0 ? 0 : static_cast<uint64_t>(n);
}

std::string ZipArchive::name(uint64_t index) const
{
    const char* n = zip_get_name(h_->zip, index, ZIP_FL_ENC_GUESS);
    return n == nullptr ? std::string() : std::string(n);
}

uint64_t ZipArchive::size(uint64_t index) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    // A size of 0 can therefore mean an empty entry or one whose size is not known.
    if (zip_stat_index(h_->zip, index, 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0)
        return 0;
    return st.size;
}

std::optional<uint64_t> ZipArchive::find(const std::string& name) const
{
    const zip_int64_t i = zip_name_locate(h_->zip, name.c_str(), ZIP_FL_ENC_GUESS);
    if (i < 0)
        return std::nullopt;
    return static_cast<uint64_t>(i);
}

void ZipArchive::read(uint64_t index, const std::function<bool(std::string_view piece)>& sink) const
{
    zip_file_t* f = zip_fopen_index(h_->zip, index, 0);
    if (f == nullptr)
        throw ZipError("cannot read " + name(index) + " in the zip archive: " + zip_strerror(h_->zip));
    // Closes the entry on each way out, including an exception thrown by the sink.
    struct Closer {
        zip_file_t* f;
        ~Closer() { zip_fclose(f); }
    } closer{f};
    // Pieces are at most 262144 bytes, so an entry of 600000 takes at least three. The buffer is
    // reused, so a piece is good only during the sink's call.
    std::vector<char> buf(1 << 18);
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf.data(), buf.size());
        if (n < 0)
            throw ZipError("cannot read " + name(index) + " in the zip archive: " + zip_file_strerror(f));
        // A false from the sink ends the reading early without an error.
        if (n == 0 || !sink(std::string_view(buf.data(), static_cast<size_t>(n))))
            return;
    }
}

} // namespace platform
