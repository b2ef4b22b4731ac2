/*
 * Packs a map of names and bytes into a zip archive with libzip, replacing a file already there,
 * and throws on failure after discarding the open archive.
 */
#include "tests/support/ZipWriter.h"

#include <stdexcept>
#include <zip.h>

namespace testing_support {

void writeZip(const std::string& path, const std::map<std::string, std::string>& members)
{
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (z == nullptr)
        throw std::runtime_error("cannot make the zip archive " + path);
    for (const auto& [name, bytes] : members) {
        // The bytes stay in `members` until zip_close has written them.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t i = src == nullptr ? -1 : zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            // zip_file_add takes over the source only when it succeeds, so a refused one is freed
            // here.
            if (src != nullptr)
                zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add " + name + " to " + path);
        }
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(z) != 0) {
        // A failed close leaves the archive open; discarding it releases it.
        zip_discard(z);
        throw std::runtime_error("cannot write the zip archive " + path);
    }
}

} // namespace testing_support
