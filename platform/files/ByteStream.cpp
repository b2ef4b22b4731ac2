/*
 * Encodes integers and counted byte strings, lowest byte first, and decodes them again. Reads
 * reach the bytes only through take, which keeps the position and refuses everything after the
 * first failure. Writes just append, so fields must be read back in the order they were written.
 */
#include "platform/files/ByteStream.h"

#include "platform/runtime/AppError.h"

namespace platform {

bool ByteReader::take(size_t n, const unsigned char*& p)
{
    // Comparing n with what is left, rather than adding it to pos_, cannot wrap for a huge n; pos_
    // never passes the size, so the subtraction cannot wrap either.
    if (failed_ || n > bytes_.size() - pos_) {
        failed_ = true;
        return false;
    }
    p = n == 0 ? nullptr : reinterpret_cast<const unsigned char*>(bytes_.data()) + pos_;
    pos_ += n;
    return true;
}

int ByteReader::failureError() const { return err::InputPastEnd; }

bool ByteReader::readUInt32(uint32_t& v)
{
    const unsigned char* b = nullptr;
    if (!take(4, b)) return false;
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16)
        | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

bool ByteReader::readInt32(int32_t& v)
{
    uint32_t u = 0;
    if (!readUInt32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
}

bool ByteReader::readInt16(int16_t& v)
{
    const unsigned char* b = nullptr;
    if (!take(2, b)) return false;
    // Bytes FE FF give 0xFFFE, which becomes -2.
    v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return true;
}

bool ByteReader::readCountedBytes(std::string& bytes)
{
    int16_t n = 0;
    if (!readInt16(n)) return false;
    if (n < 0) {
        failed_ = true;
        return false;
    }
    const unsigned char* b = nullptr;
    // When the content falls short, the two count bytes stay consumed.
    if (!take(static_cast<size_t>(n), b)) return false;
    if (n == 0)
        bytes.clear();
    else
        bytes.assign(reinterpret_cast<const char*>(b), static_cast<size_t>(n));
    return true;
}

void ByteWriter::writeUInt32(uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void ByteWriter::writeInt32(int32_t v) { writeUInt32(static_cast<uint32_t>(v)); }

void ByteWriter::writeInt16(int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    bytes_.push_back(static_cast<char>(u & 0xFF));
    bytes_.push_back(static_cast<char>(u >> 8));
}

void ByteWriter::writeCountedBytes(std::string_view bytes)
{
    // Checked before anything is appended, so a refused string leaves the output as it was.
    if (bytes.size() > 0x7FFF)
        throw AppError(err::Overflow);
    writeInt16(static_cast<int16_t>(bytes.size()));
    bytes_.append(bytes);
}

} // namespace platform
