#pragma once
// The rows of the import window's route table, made from a feed's route list, and what the
// user's ticks and route numbers ask the import for. Plain C++: the window only shows them.
#include "tools/hy3conv/GtfsImport.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace routeimport {

/// One route as the table shows it: the columns of "hy3conv from-gtfs --list".
struct RouteRow {
    std::string routeId;
    std::string number; ///< the route number, as the user may edit it; empty when refused
    std::string name;
    std::string stretch; ///< "first → last"
    int stops = 0;
    int trips = 0;
    std::string fares; ///< complete, incomplete, or why the route cannot be imported
    bool importable = false;
    bool checked = false;
};

std::vector<RouteRow> rowsOf(const std::vector<gtfs::RouteInfo>& routes);

/// A route number as typed: ASCII or full-width digits, blanks around them ignored.
struct NumberCheck {
    int number = 0;      ///< 1..99999 when the text is one
    std::string problem; ///< why it is not, in the user's words; empty when it is
};
NumberCheck checkNumber(std::string_view text);

/// What the ticked rows ask for: one choice a route with its number; or, when they cannot be
/// imported as they stand, the problem to show (no route ticked, a bad or repeated number).
struct Selection {
    std::vector<gtfs::Choice> choices;
    std::string problem;
};
Selection selectionOf(const std::vector<RouteRow>& rows);

/// The board's files of the chosen routes that are already in the folder ("12.hy3", ...).
std::vector<std::string> filesInTheWay(const std::string& folder, const std::vector<gtfs::Choice>& choices);

} // namespace routeimport
