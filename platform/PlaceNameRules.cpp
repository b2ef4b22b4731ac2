/*
 * Maps each reading source to a fixed label; the views point at string literals, so callers may
 * keep them for the whole run.
 */
#include "platform/PlaceNameRules.h"

namespace platform {

std::string_view sourceName(ReadingSource source)
{
    switch (source) {
    case ReadingSource::UserFile: return "user's yomi.csv";
    case ReadingSource::BuiltIn: return "built-in table";
    case ReadingSource::Number: return "number rule";
    case ReadingSource::Analyser: return "word analyser";
    case ReadingSource::PlaceName: return "place-name rule";
    case ReadingSource::KanjiDictionary: return "kanji dictionary (unknown to the analyser: check it, or put it in yomi.csv)";
    case ReadingSource::Symbol: return "letters and marks";
    }
    // Reached only by a value outside the listed enumerators, which yields an empty view.
    return {};
}

void applyPlaceNameRules(std::vector<ReadPiece>&) {}

} // namespace platform
