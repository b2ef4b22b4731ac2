#include "route/FareFile.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "platform/text/ShiftJis.h"

#include <bit>
#include <cstring>

using platform::AppError;

std::vector<FareRow> readFareRecords(platform::BinaryReader& in, int n)
{
    std::vector<FareRow> rows;
    // A negative n reserves nothing and skips the loop, giving an empty result.
    rows.reserve(static_cast<size_t>(n > 0 ? n : 0));
    // Few, large reads, and the fares straight into the row: copying and the per-call cost
    // of reading are most of what a load costs.
    std::string head; // the name and the ticket number behind it
    unsigned char fares[kFareCount * 2];
    for (int e = 0; e < n; ++e) {
        uint16_t len = 0;
        if (!in.readUInt16(len))
            throw AppError(in.failureError());
        // The length counts Shift-JIS bytes, not characters. A 4-byte name makes a record of 2 + 4
        // + 2 + 300 = 308 bytes.
        head.resize(len + 2u);
        if (!in.read(head.data(), head.size()))
            throw AppError(in.failureError());
        // Built from its fields rather than value-initialised, which would zero the fares twice.
        FareRow& row = rows.emplace_back(std::string(), int16_t{0});
        void* dst = fares;
        if constexpr (std::endian::native == std::endian::little)
            dst = row.FareValues.data();
        if (!in.read(dst, sizeof fares))
            throw AppError(in.failureError());
        if constexpr (std::endian::native != std::endian::little) {
            for (int k = 0; k < kFareCount; ++k)
                row.FareValues[static_cast<size_t>(k)] = static_cast<int16_t>(fares[2 * k] | (fares[2 * k + 1] << 8));
        }
        row.StopName = platform::fromShiftJis(std::string_view(head.data(), len));
        const auto* t = reinterpret_cast<const unsigned char*>(head.data()) + len;
        // The bytes are joined as unsigned values, so a low byte of 0x80 or more cannot spread its
        // sign: FF FF gives -1.
        row.TicketNumber = static_cast<int16_t>(t[0] | (t[1] << 8));
    }
    return rows;
}

std::string fareFileBytes(const std::vector<FareRow>& rows)
{
    // The count must stay positive when it is read back as a signed 16-bit number.
    if (rows.size() > 32767)
        throw AppError(platform::err::Overflow);
    std::string out;
    auto put16 = [&out](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    put16(static_cast<uint16_t>(rows.size()));
    for (const FareRow& r : rows) {
        const std::string name = platform::toShiftJis(r.StopName);
        if (name.size() > 0xFFFF)
            throw AppError(platform::err::Overflow);
        put16(static_cast<uint16_t>(name.size()));
        out += name;
        put16(static_cast<uint16_t>(r.TicketNumber));
        for (int16_t f : r.FareValues)
            put16(static_cast<uint16_t>(f));
    }
    return out;
}

void writeFareFile(const std::string& path, const std::vector<FareRow>& rows)
{
    // The bytes are complete before the writer is created, so an overflow thrown while building
    // them comes before the path is touched.
    const std::string bytes = fareFileBytes(rows);
    platform::BinaryWriter w(path);
    w.write(bytes.data(), bytes.size());
    w.close();
}
