#include "route/DataIo.h"

#include "platform/runtime/AppError.h"
#include "platform/files/BinaryFile.h"
#include "route/FareFile.h"

#include <cmath>
#include <cstdlib>

using platform::AppError;
namespace err = platform::err;

namespace {

// A value as a 16-bit integer, rounding halves to even as the language's conversion does.
int16_t toInt16(const FareCellValue& value)
{
    double d;
    if (const auto* s = std::get_if<std::string>(&value)) {
        const char* begin = s->c_str();
        char* end = nullptr;
        d = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        if (end == begin || (end && *end != '\0'))
            throw AppError(err::TypeMismatch);
    } else {
        d = std::get<double>(value);
    }
    if (!std::isfinite(d))
        throw AppError(err::Overflow);
    const double r = std::nearbyint(d);
    if (r < -32768.0 || r > 32767.0)
        throw AppError(err::Overflow);
    return static_cast<int16_t>(r);
}

std::string toText(const FareCellValue& value)
{
    if (const auto* s = std::get_if<std::string>(&value))
        return *s;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", std::get<double>(value));
    return buf;
}

} // namespace

const FareRow& DataIo::Row(int r) const
{
    if (r < 1 || r > kTableRows)
        throw AppError(err::SubscriptOutOfRange);
    return table_[static_cast<size_t>(r - 1)];
}

void DataIo::SetFareCell(int row, int column, const FareCellValue& value)
{
    if (row < 1 || row > kTableRows || column < 1 || column > kFareCount + 2)
        throw AppError(err::SubscriptOutOfRange);
    FareRow& r = table_[static_cast<size_t>(row - 1)];
    if (column == 1)
        r.StopName = toText(value);
    else if (column == 2)
        r.TicketNumber = toInt16(value);
    else
        r.Fares(column - 2) = toInt16(value);
}

void DataIo::ClearFareTable()
{
    for (FareRow& r : table_) {
        r.StopName.clear();
        r.TicketNumber = 0;
        r.FareValues.fill(0);
    }
}

FareLoad DataIo::LoadFareFile(const std::string& path)
{
    platform::testOpenForReading(path);
    platform::BinaryReader in(path);
    return LoadFareData(in);
}

FareLoad DataIo::LoadFareData(platform::BinaryReader& in)
{
    // A file without a single byte reads as the count 0, as a byte-wise read of a count at
    // the end of a file gives; a file that ends inside its count is short.
    int16_t n = 0;
    if (!in.atEnd() && !in.readInt16(n))
        throw AppError(in.failureError());
    if (n == 0)
        return {false, kMsgNoRows};
    if (n == -32768)
        throw AppError(err::Overflow); // n - 1 does not fit in 16 bits
    if (n - 1 < StartSection)
        return {false, kMsgSectionTooLarge};
    if (n > kTableRows)
        throw AppError(err::SubscriptOutOfRange);

    // Read everything before touching the table, so a short file leaves the route as it was.
    std::vector<FareRow> records = readFareRecords(in, n);
    in.close();

    // Clear, then fill row by row; the records already hold checked 16-bit values, so the
    // cell-by-cell writer could not fail here and moving them in has the same effect. Rows
    // that a record fills are not cleared first, which ends the same and costs half.
    for (size_t e = 0; e < table_.size(); ++e) {
        FareRow& row = table_[e];
        if (e < records.size()) {
            row.StopName = std::move(records[e].StopName);
            row.TicketNumber = records[e].TicketNumber;
            row.FareValues = records[e].FareValues;
        } else {
            row.StopName.clear();
            row.TicketNumber = 0;
            row.FareValues.fill(0);
        }
    }
    RowCount = n;
    CurrentRow = StartSection;
    return {true, {}};
}
