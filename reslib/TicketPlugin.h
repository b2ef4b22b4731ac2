#pragma once
// A ticket plug-in (*.4SP): a text file of ours that describes a boarding ticket as data, never
// code. The reader takes bytes and checks every line; a file that breaks any rule is refused as
// a whole. The format is documented with every key in samples/plugins/README.md.
#include "reslib/PlgInfo.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reslib {

inline constexpr std::string_view kPluginFormat = "TVN-TICKET";
inline constexpr int kPluginVersion = 1;
inline constexpr size_t kMaxPluginBytes = 1024 * 1024;
inline constexpr int kMaxTicketSide = 1024;
inline constexpr size_t kMaxCompanies = 16;
inline constexpr size_t kMaxItems = 64;
inline constexpr int kMaxBarcodes = 8;

/// The values a ticket's texts and barcodes are made of.
enum class Field { Ticket, Route, StopNo, Stop, Company, CompanyNo, Year, Month, Day, Hour, Minute, Second };

/// One piece of a text or barcode template: a literal, or a field with an optional digit count.
struct TemplatePart {
    std::string literal;
    std::optional<Field> field;
    int digits = 0; ///< 0: as many as the value has; else exactly this many (zero-filled, or the last ones)
    bool operator==(const TemplatePart&) const = default;
};
using Template = std::vector<TemplatePart>;

enum class ItemKind { Text, Number, Date, Time, Route, Stop, Company, Barcode, Line, Box };
enum class Align { Left, Center, Right };
enum class Symbology { Nw7, Itf, Code128 };
enum class LineStyle { Solid, Dashed };

/// A placed item. Colours are 0xRRGGBB.
struct TicketItem {
    ItemKind kind = ItemKind::Text;
    int line = 0; ///< the line of its [item] header, for the checker's messages
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t color = 0x000000;
    // Texts.
    Template text; ///< the words of a text item, the format of a value item
    std::string font;
    int size = 12; ///< pixels
    bool bold = false;
    Align align = Align::Left;
    // Barcodes.
    Symbology symbology = Symbology::Nw7;
    Template data;
    // Lines and boxes.
    int thickness = 1;
    LineStyle style = LineStyle::Solid;
    std::optional<uint32_t> fill;
};

struct TicketPlugin {
    PlgInfo info;
    uint32_t paper = 0xFFFFFF;
    std::optional<uint32_t> border;
    int borderWidth = 1;
    std::vector<std::string> companies;
    std::string comment; ///< lines joined by "\n"
    std::vector<TicketItem> items;
};

/// The outcome of reading a plug-in: the plug-in, or why and where (1-based line, 0 for the
/// whole file) it was refused.
struct PluginRead {
    std::optional<TicketPlugin> plugin;
    int line = 0;
    std::string error;
};

/// Reads a plug-in from its bytes (UTF-8, or Shift-JIS when they are not UTF-8).
PluginRead parseTicketPlugin(std::string_view bytes);

/// Reads the plug-in file at `path` (UTF-8); a file that cannot be read or is larger than
/// kMaxPluginBytes is refused.
PluginRead loadTicketPlugin(const std::string& path);

/// The template of a format or data text, with the fields `allowed`; an error text when it breaks
/// the rules ("{name}" or "{name:N}" for a field, "{{" and "}}" for the braces themselves).
std::optional<Template> parseTemplate(std::string_view text, const std::vector<Field>& allowed, std::string& error);

} // namespace reslib
