#include "route/FareFile.h"

#include "platform/AppError.h"
#include "platform/BinaryFile.h"
#include "platform/ShiftJis.h"

using platform::AppError;

std::vector<FareRow> readFareRecords(platform::BinaryReader& in, int n)
{
    std::vector<FareRow> rows;
    rows.reserve(static_cast<size_t>(n > 0 ? n : 0));
    unsigned char fares[kFareCount * 2];
    std::string name;
    for (int e = 0; e < n; ++e) {
        FareRow row;
        if (!in.readCountedBytes(name) || !in.readInt16(row.TicketNumber) || !in.read(fares, sizeof fares))
            throw AppError(in.failureError());
        row.StopName = platform::fromShiftJis(name);
        for (int k = 0; k < kFareCount; ++k)
            row.FareValues[static_cast<size_t>(k)] =
                static_cast<int16_t>(fares[2 * k] | (fares[2 * k + 1] << 8));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string fareFileBytes(const std::vector<FareRow>& rows)
{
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
    const std::string bytes = fareFileBytes(rows);
    platform::BinaryWriter w(path);
    w.write(bytes.data(), bytes.size());
    w.close();
}
