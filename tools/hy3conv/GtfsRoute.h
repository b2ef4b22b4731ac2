#pragma once
// One route of a feed turned into the board's fare table: a row per stop of the stop pattern,
// a ticket number that grows where the fare zone changes, and the fares between the zones.
#include "route/FareRow.h"
#include "tools/hy3conv/GtfsTables.h"

#include <string>
#include <vector>

namespace gtfs {

struct ConvertedRoute {
    std::vector<FareRow> rows;   ///< stop names as the fare file holds them
    std::vector<uint32_t> stops; ///< the stops of the pattern, in order
    std::string refusal;         ///< why the route cannot be imported; empty when it can
    std::vector<std::string> reports;
    bool faresComplete = true; ///< no ticket at any stop lacks a fare rule
};

/// Converts route `route` over stop pattern `pattern` (kNone: the route has no trip with stops).
ConvertedRoute convertRoute(const Feed::Data& d, uint32_t route, uint32_t pattern);

} // namespace gtfs
