/*
 * Hands out a feed's tables as pieces of bytes, whether they lie in a folder, a zip archive or
 * memory. The three functions at the end pick the source, and the caller then uses it only through
 * TableSource. For a table that is absent, has() gives false and size() gives 0, while read()
 * throws FeedError. Pieces end at arbitrary bytes, so a sink must carry an unfinished record over
 * to the next call.
 */
#include "tools/hy3conv/GtfsSource.h"

#include "platform/zip/ZipArchive.h"
#include "tools/hy3conv/GtfsImport.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

namespace gtfs {
namespace {
namespace fs = std::filesystem;

class FolderSource : public TableSource {
public:
    explicit FolderSource(std::string folder) : folder_(std::move(folder)) {}
    bool has(const std::string& table) const override
    {
        std::error_code ec;
        // The error_code overload does not throw, so a path that cannot be examined counts as
        // absent.
        return fs::is_regular_file(path(table), ec);
    }
    uint64_t size(const std::string& table) const override
    {
        std::error_code ec;
        const auto n = fs::file_size(path(table), ec);
        return ec ? 0 : n;
    }
    void read(const std::string& table, const std::function<void(std::string_view)>& sink) const override
    {
        const std::string p = path(table);
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            throw FeedError("cannot read " + p + ": " + std::strerror(errno));
        // Closes the descriptor on every way out, including an exception thrown by the sink.
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        // 256 KiB, reused for each piece: the view given to the sink holds good only during that
        // call.
        std::vector<char> buf(1 << 18);
        for (;;) {
            const ssize_t n = ::read(fd, buf.data(), buf.size());
            // Zero bytes means the end of the file; an empty file therefore never calls the sink.
            if (n == 0)
                return;
            if (n < 0) {
                // A signal interrupted the call before any data came, so it is simply tried again.
                if (errno == EINTR)
                    continue;
                throw FeedError("cannot read " + p + ": " + std::strerror(errno));
            }
            sink(std::string_view(buf.data(), static_cast<size_t>(n)));
        }
    }

private:
    std::string path(const std::string& table) const { return (fs::path(folder_) / table).string(); }
    std::string folder_;
};

class ZipSource : public TableSource {
public:
    explicit ZipSource(std::unique_ptr<platform::ZipArchive> zip) : zip_(std::move(zip)) {}
    bool has(const std::string& table) const override { return member(table).has_value(); }
    uint64_t size(const std::string& table) const override
    {
        const auto i = member(table);
        return i ? zip_->size(*i) : 0;
    }
    void read(const std::string& table, const std::function<void(std::string_view)>& sink) const override
    {
        const auto i = member(table);
        if (!i)
            throw FeedError("the feed has no " + table);
        // Turned into FeedError so that callers need not know which kind of source they read.
        try {
            zip_->read(*i, [&](std::string_view piece) {
                sink(piece);
                return true;
            });
        } catch (const platform::ZipError& e) {
            throw FeedError(e.what());
        }
    }

private:
    // The table at the top of the archive, else the only one of that name in a folder of it
    // (a feed zipped together with its folder).
    std::optional<uint64_t> member(const std::string& table) const
    {
        if (const auto i = zip_->find(table))
            return i;
        std::optional<uint64_t> found;
        const uint64_t n = zip_->count();
        for (uint64_t i = 0; i < n; ++i) {
            // For "stops.txt", "feed/stops.txt" matches but "feed/old_stops.txt" does not, because
            // the character before the match must be a slash. The test for a longer name comes
            // first and keeps the index of that character from wrapping below zero.
            const std::string name = zip_->name(i);
            if (name.size() > table.size() && name.compare(name.size() - table.size(), table.size(), table) == 0
                && name[name.size() - table.size() - 1] == '/') {
                // With both "a/stops.txt" and "b/stops.txt" neither is preferred, and the table
                // counts as absent.
                if (found)
                    return std::nullopt;
                found = i;
            }
        }
        return found;
    }
    std::unique_ptr<platform::ZipArchive> zip_;
};

class MemorySource : public TableSource {
public:
    explicit MemorySource(std::map<std::string, std::string> tables) : tables_(std::move(tables)) {}
    bool has(const std::string& table) const override { return tables_.count(table) > 0; }
    uint64_t size(const std::string& table) const override
    {
        const auto it = tables_.find(table);
        return it == tables_.end() ? 0 : it->second.size();
    }
    void read(const std::string& table, const std::function<void(std::string_view)>& sink) const override
    {
        const auto it = tables_.find(table);
        if (it == tables_.end())
            throw FeedError("the feed has no " + table);
        // In pieces, as the other sources hand them, so that records split over pieces are met.
        std::string_view rest = it->second;
        while (!rest.empty()) {
            // A table of 10000 bytes arrives as pieces of 4096, 4096 and 1808.
            const size_t n = std::min<size_t>(rest.size(), 4096);
            sink(rest.substr(0, n));
            rest.remove_prefix(n);
        }
    }

private:
    std::map<std::string, std::string> tables_;
};

} // namespace

std::unique_ptr<TableSource> openSource(const std::string& path)
{
    std::error_code ec;
    // Anything that exists and is not a folder is opened as a zip, whatever its extension.
    if (fs::is_directory(path, ec))
        return std::make_unique<FolderSource>(path);
    // Tested apart so that a mistyped path gets a plain message instead of an archive error.
    if (!fs::exists(path, ec))
        throw FeedError("cannot read " + path + ": no such file or folder");
    try {
        return std::make_unique<ZipSource>(std::make_unique<platform::ZipArchive>(path));
    } catch (const platform::ZipError& e) {
        throw FeedError(e.what());
    }
}

std::unique_ptr<TableSource> zipSourceFromBytes(std::string_view bytes)
{
    try {
        return std::make_unique<ZipSource>(platform::ZipArchive::fromBytes(bytes));
    } catch (const platform::ZipError& e) {
        throw FeedError(e.what());
    }
}

std::unique_ptr<TableSource> memorySource(const std::map<std::string, std::string>& tables)
{
    // The map is copied into the source, which therefore does not depend on the caller's tables
    // staying alive.
    return std::make_unique<MemorySource>(tables);
}

} // namespace gtfs
