#pragma once
// The rules of presenting one row of the fare table: the fare shown in each slot, the
// information digits that overwrite slots, the ticket date, and the "次は" rule.
#include "route/FareRow.h"
#include "widgets/DegitFormat.h"

#include <cstdint>
#include <string>
#include <vector>

/// A value for a slot: a number, or a text (the route number keeps its leading zeros).
struct DigitWrite {
    int slot = 0;
    DegitValue value;
    bool operator==(const DigitWrite&) const = default;
};

/// The information digits as the options hold them; a slot or column is list index + 1,
/// so a list without selection gives 0.
struct InfoDigits {
    bool showSequence = false;
    int sequenceSlot = 0;
    bool countFromZero = false;
    bool showTicket = false;
    int ticketSlot = 0;
    bool showRoute = false;
    int routeSlot = 0;
    bool showColumn = false;
    int columnSlot = 0;
    int column = 0;
};

/// The fare as shown: doubled at late night in 16 bits (-1 stays -1); throws AppError 6
/// when the double does not fit.
int16_t presentedFare(int16_t fare, bool lateNight);

/// The information digits' writes in their order (a later one wins a shared slot); throws
/// AppError 9 for a data column outside 1..150.
std::vector<DigitWrite> infoDigitWrites(const InfoDigits& info, int row, const FareRow& data,
                                        const std::string& routeText);

enum class DatePolicy { SystemDateNow, RouteSetDate, Fixed };

/// The date printed on the ticket: today as 03-15-2007, the date kept at route setting,
/// or the fixed date as the options show it.
std::string ticketDate(DatePolicy policy, const std::string& today, const std::string& routeSetDate,
                       const std::string& fixedDate);

/// The route number handed to the ticket plug-in: the value of the entered text.
int32_t routeNumberValue(const std::string& routeText);

/// The "次は" mode for a row: none on row 1 (and below), the option's mode otherwise.
int tsugiwaModeForRow(int row, int optionMode);
