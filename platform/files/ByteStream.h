#pragma once
// Little-endian fields read from and written to bytes held in memory. A reader is marked
// failed at its first read that the bytes cannot satisfy and stays failed, so a caller reads
// a whole record and checks once; what a failed read leaves in its output is unspecified.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool readInt16(int16_t& v);
    bool readInt32(int32_t& v);
    bool readUInt32(uint32_t& v);
    /// A signed 16-bit byte count, then that many bytes; a negative count is a failure.
    bool readCountedBytes(std::string& bytes);

    bool failed() const { return failed_; }
    /// The error a failure is reported as: a read past the end (62).
    int failureError() const;
    /// Bytes consumed so far.
    size_t position() const { return pos_; }

private:
    /// Points p at the next n bytes and moves past them; false (and failed) when fewer are left.
    bool take(size_t n, const unsigned char*& p);

    std::string_view bytes_;
    size_t pos_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    void writeInt16(int16_t v);
    void writeInt32(int32_t v);
    void writeUInt32(uint32_t v);
    /// A signed 16-bit byte count, then the bytes; more than 32767 bytes is an overflow (6),
    /// since a reader would take such a count as negative.
    void writeCountedBytes(std::string_view bytes);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace platform
