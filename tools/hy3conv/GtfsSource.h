#pragma once
// Where a feed's tables come from: a zip read in place, a folder of ".txt" files, or tables
// held in memory. Tables are handed on piece by piece.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace gtfs {

class TableSource {
public:
    virtual ~TableSource() = default;
    /// Whether the feed has the table (e.g. "stops.txt").
    virtual bool has(const std::string& table) const = 0;
    /// The table's size in bytes as far as it is known beforehand (for progress only).
    virtual uint64_t size(const std::string& table) const = 0;
    /// Hands the table's bytes to `sink` piece by piece. Throws FeedError.
    virtual void read(const std::string& table, const std::function<void(std::string_view)>& sink) const = 0;
};

/// The source for a path: a folder, else a zip archive. Throws FeedError.
std::unique_ptr<TableSource> openSource(const std::string& path);
/// A zip archive held in memory (the bytes must outlive the source). Throws FeedError.
std::unique_ptr<TableSource> zipSourceFromBytes(std::string_view bytes);
/// Tables held in memory, name to bytes (copied).
std::unique_ptr<TableSource> memorySource(const std::map<std::string, std::string>& tables);

} // namespace gtfs
