#pragma once
// The fare data file <route>.hy3: a 16-bit record count, then per stop a counted Shift-JIS
// name, the ticket number and 150 fares, all little-endian, nothing else.
#include "route/FareRow.h"

#include <string>
#include <vector>

namespace platform { class BinaryReader; }

/// Reads n records; throws AppError (62 at a short file, 57 for a device error) on the first
/// record that is not complete.
std::vector<FareRow> readFareRecords(platform::BinaryReader& in, int n);

/// Writes a complete fare file: the count, then the rows; throws AppError on failure.
void writeFareFile(const std::string& path, const std::vector<FareRow>& rows);

/// The bytes of a fare file for the rows, as writeFareFile writes them.
std::string fareFileBytes(const std::vector<FareRow>& rows);
