/*
 * Opens, reads and writes binary files through C streams, turning system errors into AppError
 * numbers. Files to be read pass through openRegularFile, and the stream built on its descriptor
 * serves readFileHead and BinaryReader. Once open, the reader reports trouble by returning false
 * and stays failed, while the writer throws. Numbers are laid out low byte first whatever the
 * host's order, and counted strings put a 16-bit length before their bytes, so reader and writer
 * must change together.
 */
#include "platform/files/BinaryFile.h"

#include "platform/runtime/AppError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

int openErrorNumber(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    case ENOENT: {
        // A missing folder on the way is "path not found", a missing file "file not found".
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        // For "a/b.dat" without a folder "a" this gives PathNotFound; a bare "b.dat" has an empty
        // parent and gives FileNotFound. The error_code overload keeps a failed lookup from
        // throwing.
        if (!parent.empty() && !fs::is_directory(parent, ec))
            return err::PathNotFound;
        return err::FileNotFound;
    }
    case ENOTDIR: return err::PathNotFound;
    case ENAMETOOLONG: return err::BadFileName;
    case ENOMEM: return err::OutOfMemory;
    case EIO: return err::DeviceIO;
    case ENOSPC: // no room for a new file's entry
    case EDQUOT: return err::DiskFull;
    default: return err::PathFileAccess; // EACCES, EISDIR, EPERM, ELOOP, EROFS ...
    }
}

int writeErrorNumber(int errnoValue)
{
    return errnoValue == ENOSPC || errnoValue == EDQUOT ? err::DiskFull : err::DeviceIO;
}

namespace {

void checkName(const std::string& path)
{
    // A NUL inside the name would end it early at c_str(), and a different file would be opened.
    if (path.empty() || path.find('\0') != std::string::npos)
        throw AppError(err::BadFileName);
}

std::FILE* openForReading(const std::string& path)
{
    const int fd = openRegularFile(path);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        // Saved first, since close may overwrite errno. The descriptor still belongs to this
        // function when fdopen fails.
        const int e = errno;
        ::close(fd);
        throw AppError(e == ENOMEM ? err::OutOfMemory : err::PathFileAccess);
    }
    return f;
}

std::FILE* openForWriting(const std::string& path)
{
    checkName(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw AppError(openErrorNumber(errno, path));
    return f;
}

} // namespace

// The caller owns the returned descriptor and must close it. Failure always throws, so no negative
// value is returned.
int openRegularFile(const std::string& path)
{
    checkName(path);
    // A device is not even opened (opening some has effects); the check after the open holds
    // should the name change in between.
    struct stat st {};
    // A failed stat is passed over here: the open below meets the problem itself and supplies the
    // errno to report.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw AppError(err::PathFileAccess);
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw AppError(openErrorNumber(errno, path));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw AppError(err::PathFileAccess);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void testOpenForReading(const std::string& path)
{
    ::close(openRegularFile(path));
}

std::string readFileHead(const std::string& path, size_t maxBytes)
{
    std::FILE* f = openForReading(path);
    std::string bytes;
    char buf[16 * 1024];
    while (bytes.size() < maxBytes) {
        // With maxBytes at 20000 the first pass asks for 16384 bytes and the second for 3616. A
        // shorter file simply yields fewer bytes.
        const size_t got = std::fread(buf, 1, std::min(sizeof buf, maxBytes - bytes.size()), f);
        bytes.append(buf, got);
        if (got == 0)
            break;
    }
    // fread returns 0 at the end and on an error alike; only ferror tells them apart, and it must
    // be asked before the stream is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        throw AppError(err::DeviceIO);
    return bytes;
}

BinaryReader::BinaryReader(const std::string& path) : f_(openForReading(path))
{
    // Files are read in many small pieces: a larger buffer than the default saves most
    // of the system calls that the default one costs.
    constexpr size_t kBufferSize = 64 * 1024;
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    // setvbuf has to come before the first read. The stream uses this memory until it is closed,
    // which the destructor does before the members are destroyed.
    std::setvbuf(f_, buffer_.get(), _IOFBF, kBufferSize);
}

BinaryReader::BinaryReader(FileBytes file) : inMemory_(true), bytes_(file.bytes) {}

BinaryReader::~BinaryReader() { close(); }

// Can be called repeatedly. Reads after it fail, in-memory ones too, because both sources are
// gone.
void BinaryReader::close()
{
    inMemory_ = false;
    bytes_ = {};
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
    }
}

// Delivers all n bytes or fails, and a failure is permanent. A short file read may already have
// changed part of dst, whereas a short in-memory read copies nothing.
bool BinaryReader::read(void* dst, size_t n)
{
    if (inMemory_ && !failed_) {
        if (bytes_.size() < n) {
            failed_ = true;
            failError_ = err::InputPastEnd;
            return false;
        }
        if (n)
            std::memcpy(dst, bytes_.data(), n);
        bytes_.remove_prefix(n);
        return true;
    }
    // An in-memory reader that has failed also lands here. The first error number is kept, so
    // later calls don't hide the cause.
    if (failed_ || !f_) {
        failed_ = true;
        if (!failError_) failError_ = err::InputPastEnd;
        return false;
    }
    if (n == 0)
        return true;
    size_t got = std::fread(dst, 1, n, f_);
    if (got != n) {
        failed_ = true;
        failError_ = std::ferror(f_) ? err::DeviceIO : err::InputPastEnd;
        return false;
    }
    return true;
}

// A failed or closed reader answers false, so a loop that runs until the end must also stop when a
// read fails.
bool BinaryReader::atEnd()
{
    if (inMemory_)
        return !failed_ && bytes_.empty();
    if (failed_ || !f_)
        return false;
    // The end-of-file flag is set only by a read that hits the end, so one byte is fetched and
    // pushed back.
    const int c = std::fgetc(f_);
    if (c == EOF)
        return !std::ferror(f_);
    std::ungetc(c, f_);
    return false;
}

bool BinaryReader::readUInt16(uint16_t& v)
{
    unsigned char b[2];
    if (!read(b, 2)) return false;
    // Bytes 34 12 (hex) give 0x1234. On failure v keeps its old value.
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool BinaryReader::readInt16(int16_t& v)
{
    uint16_t u;
    if (!readUInt16(u)) return false;
    v = static_cast<int16_t>(u);
    return true;
}

bool BinaryReader::readInt32(int32_t& v)
{
    unsigned char b[4];
    if (!read(b, 4)) return false;
    // Widened to unsigned before shifting, since a top byte of 0x80 or more would not fit a signed
    // int. Bytes FE FF FF FF give -2.
    v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8)
                             | (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
    return true;
}

bool BinaryReader::readCountedBytes(std::string& bytes)
{
    uint16_t n;
    if (!readUInt16(n)) return false;
    // Read into a temporary so that the caller's string stays unchanged if the data ends early.
    // The length is at most 65535.
    std::string tmp(n, '\0');
    if (!read(tmp.data(), n)) return false;
    bytes = std::move(tmp);
    return true;
}

BinaryWriter::BinaryWriter(const std::string& path) : f_(openForWriting(path)) {}

// Errors are dropped here; a caller that needs to know the data was written calls close() first.
BinaryWriter::~BinaryWriter()
{
    if (f_) std::fclose(f_);
}

void BinaryWriter::write(const void* src, size_t n)
{
    if (!f_) throw AppError(err::BadFileName);
    // A zero-length write does nothing, as for the body of an empty counted string.
    if (n && std::fwrite(src, 1, n, f_) != n)
        throw AppError(writeErrorNumber(errno));
}

void BinaryWriter::writeInt16(int16_t v)
{
    // Converted to unsigned so the bytes are the two's complement pattern: -2 becomes 0xFFFE,
    // written FE FF.
    auto u = static_cast<uint16_t>(v);
    unsigned char b[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
    write(b, 2);
}

void BinaryWriter::writeInt32(int32_t v)
{
    auto u = static_cast<uint32_t>(v);
    unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                          static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    write(b, 4);
}

void BinaryWriter::writeCountedBytes(const std::string& bytes)
{
    // Checked before anything is written, so an oversized string leaves no stray length behind. A
    // size of 300 is written as 2C 01.
    if (bytes.size() > 0xFFFF) throw AppError(err::Overflow);
    unsigned char b[2] = {static_cast<unsigned char>(bytes.size() & 0xFF),
                          static_cast<unsigned char>(bytes.size() >> 8)};
    write(b, 2);
    write(bytes.data(), bytes.size());
}

void BinaryWriter::close()
{
    if (!f_) return;
    // Small writes wait in the stream's buffer: a full disk shows first here.
    int failure = std::fflush(f_) == 0 ? 0 : errno;
    // The stream is closed even when the flush failed, but the flush's error is the one reported.
    if (std::fclose(f_) != 0 && failure == 0)
        failure = errno;
    // Cleared before the throw, so the destructor does not close the stream a second time.
    f_ = nullptr;
    if (failure != 0) throw AppError(writeErrorNumber(failure));
}

} // namespace platform
