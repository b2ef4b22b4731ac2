#pragma once
// Byte-wise file access with every failure mapped to the error numbers the user is shown.
// A reader is marked failed on its first short read and stays failed, so a caller checks once.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Opens `path` for reading and closes it again; throws the open error (53, 76, 75, 52).
void testOpenForReading(const std::string& path);

/// A descriptor open for reading on `path`, which must be a regular file (links followed): a
/// folder, a pipe or a device is a file that cannot be read (75), and opening never waits on
/// one. Throws the open error otherwise; the caller closes the descriptor.
int openRegularFile(const std::string& path);

/// The file's bytes, at most `maxBytes` of them from its start; throws the open error (as
/// openRegularFile) or 57.
std::string readFileHead(const std::string& path, size_t maxBytes);

/// The bytes of a file held in memory, read by a BinaryReader; the caller keeps them alive.
struct FileBytes {
    std::string_view bytes;
};

class BinaryReader {
public:
    /// Opens for byte-wise reading; throws AppError on failure.
    explicit BinaryReader(const std::string& path);
    /// Reads the bytes of a file held in memory.
    explicit BinaryReader(FileBytes file);
    ~BinaryReader();
    BinaryReader(const BinaryReader&) = delete;
    BinaryReader& operator=(const BinaryReader&) = delete;

    /// Reads exactly n bytes; false (and failed() from then on) when the file ends first.
    bool read(void* dst, size_t n);
    bool readInt16(int16_t& v);
    bool readUInt16(uint16_t& v);
    bool readInt32(int32_t& v);
    /// A 16-bit byte count, then that many bytes.
    bool readCountedBytes(std::string& bytes);
    /// Whether the file has no more bytes to read (false after a device error: the next read
    /// reports it).
    bool atEnd();
    bool failed() const { return failed_; }
    /// The error for the failure: 62 at the end of the file, 57 for a device error.
    int failureError() const { return failError_; }
    void close();

private:
    std::unique_ptr<char[]> buffer_; // before f_: the stream uses it until it is closed
    std::FILE* f_ = nullptr;
    bool inMemory_ = false;
    std::string_view bytes_; // what is left to read, in memory
    bool failed_ = false;
    int failError_ = 0;
};

class BinaryWriter {
public:
    /// Creates or truncates `path` for writing; throws AppError on failure.
    explicit BinaryWriter(const std::string& path);
    ~BinaryWriter();
    BinaryWriter(const BinaryWriter&) = delete;
    BinaryWriter& operator=(const BinaryWriter&) = delete;

    void write(const void* src, size_t n);
    void writeInt16(int16_t v);
    void writeInt32(int32_t v);
    /// A 16-bit byte count, then the bytes; more than 65535 bytes is an overflow error.
    void writeCountedBytes(const std::string& bytes);
    /// Flushes and closes; throws AppError when the data did not reach the file (61 for a full
    /// disk, 57 otherwise).
    void close();

private:
    std::FILE* f_ = nullptr;
};

/// Maps an errno value from opening `path` to the error number a user is shown.
int openErrorNumber(int errnoValue, const std::string& path);
/// Maps an errno value from a write, a flush or a close: 61 for a full disk (however much was
/// written, and whether the write or the flush found it), 57 for any other failure.
int writeErrorNumber(int errnoValue);

} // namespace platform
