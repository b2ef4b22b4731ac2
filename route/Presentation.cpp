#include "route/Presentation.h"

#include "platform/runtime/AppError.h"

int16_t presentedFare(int16_t fare, bool lateNight)
{
    if (!lateNight || fare == -1)
        return fare;
    // Doubling in int lets the range be tested before narrowing: 16383 gives 32766, 16384 throws.
    const int doubled = 2 * fare;
    if (doubled < -32768 || doubled > 32767)
        throw platform::AppError(platform::err::Overflow);
    return static_cast<int16_t>(doubled);
}

std::vector<DigitWrite> infoDigitWrites(const InfoDigits& info, int row, const FareRow& data,
                                        const std::string& routeText)
{
    std::vector<DigitWrite> out;
    auto number = [&out](int slot, double v) { out.push_back(DigitWrite{slot, DegitValue(v)}); };
    if (info.showSequence)
        number(info.sequenceSlot, info.countFromZero ? row - 1 : row);
    if (info.showTicket)
        number(info.ticketSlot, data.TicketNumber);
    if (info.showRoute)
        out.push_back(DigitWrite{info.routeSlot, DegitValue(routeText)});
    if (info.showColumn) {
        // Checked here so that a bad column raises an AppError instead of the std::out_of_range
        // that Fares would throw.
        if (info.column < 1 || info.column > kFareCount)
            throw platform::AppError(platform::err::SubscriptOutOfRange);
        number(info.columnSlot, data.Fares(info.column));
    }
    return out;
}

std::string ticketDate(DatePolicy policy, const std::string& today, const std::string& routeSetDate,
                       const std::string& fixedDate)
{
    switch (policy) {
    case DatePolicy::SystemDateNow: return today;
    case DatePolicy::RouteSetDate: return routeSetDate;
    case DatePolicy::Fixed: break;
    }
    return fixedDate;
}

int32_t routeNumberValue(const std::string& routeText)
{
    long long v = 0;
    for (char ch : routeText) {
        if (ch < '0' || ch > '9') break;
        v = v * 10 + (ch - '0');
        // Stops at the 32-bit maximum before v can overflow. "0123" gives 123, "12a" gives 12 and
        // an empty text 0.
        if (v > 2147483647LL) return 2147483647;
    }
    return static_cast<int32_t>(v);
}

int tsugiwaModeForRow(int row, int optionMode)
{
    return row < 2 ? 0 : optionMode;
}
