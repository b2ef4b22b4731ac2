/*
 * Translates an English message by trying a table of patterns in order and filling the Japanese
 * template of the first that matches. A template may ask for a captured part to be translated too,
 * so filled() and inJapanese() call each other. Text that no pattern matches comes back unchanged,
 * so a message reworded at its source simply appears in English.
 */
#include "tools/routeimport/ImportMessages.h"

#include <regex>
#include <vector>

namespace routeimport {
namespace {

struct Rule {
    std::regex pattern;
    // The digit is the number of a capture group in pattern, counted from 1.
    std::string japanese; ///< "$1", "$2": the parts matched; "$T2": part 2, itself translated
};

const std::vector<Rule>& rules()
{
    // The expressions are compiled once, at the first call. Both the worker thread and the window
    // translate messages; the language makes the initialisation of a local static thread-safe, and
    // the table is only read afterwards.
    static const std::vector<Rule> all = [] {
        const auto rule = [](const char* pattern, const char* japanese) { return Rule{std::regex(pattern), japanese}; };
        // Order matters: the form that names a route must stand before the general "nothing was
        // written", which would match it too. "nothing was written: route 12: no route number is
        // free" gives route 12 as part 1, and part 2 is translated by its own rule.
        return std::vector<Rule>{
            // The window says itself that nothing was written.
            rule("nothing was written: route (.+?): (.+)", "路線 $1：$T2"),
            rule("nothing was written: (.+)", "$T1"),
            rule("no trip of the route has stop times", "この路線の便には停車時刻がありません"),
            rule("trip (.+) has no stop times", "便 $1 には停車時刻がありません"),
            rule("it has only one stop, and the board needs two at least",
                 "停留所が 1 つだけです。運賃表示器には 2 つ以上が要ります"),
            rule("(\\d+) stops, more than the 301 the board holds",
                 "停留所が $1 あり、運賃表示器に収まる 301 を超えます"),
            rule("(\\d+) tickets, more than the 150 the board issues",
                 "整理券が $1 番まであり、運賃表示器が出せる 150 を超えます"),
            rule("its fares depend on the zones passed through \\(fare_rules.txt contains_id\\), "
                 "which the board's fare table cannot hold",
                 "運賃が通るゾーンで変わります（fare_rules.txt の contains_id）。運賃表示器の運賃表では表せません"),
            rule("stop_times.txt names stop (.+), which stops.txt does not list",
                 "stop_times.txt に、stops.txt にない停留所 $1 があります"),
            rule("stop (.+) has no name in stops.txt", "stops.txt に停留所 $1 の名前がありません"),
            rule("no route number is free", "空いている系統番号がありません"),
            rule("(.+) is already in the folder and is kept", "$1 がもう書き込み先にあるので、そのままにしました"),
            rule("no fare rule for (\\d+) zone pairs, whose fares are left blank: (.*)",
                 "ゾーンの組 $1 つに運賃の決まりがないので、その運賃は空けました：$2"),
            rule("several prices for (\\d+) zone pairs; each ticket takes the lowest not below its fare at the stop "
                 "before: (.*)",
                 "ゾーンの組 $1 "
                 "つに運賃が複数あります。どの整理券も、前の停留所での運賃を下回らない一番安い運賃にしました：$2"),
            rule("the feed has no translations.txt, so no readings of stop names were added",
                 "路線データに translations.txt がないので、停留所名の読みは加えていません"),
            rule("the feed gives no reading \\(ja-Hrkt\\) for (.+)",
                 "次の停留所名の読み（ja-Hrkt）が路線データにありません：$1"),
            rule("no route could be imported", "取り込める路線がありません"),
            rule("the folder (.+) does not exist", "フォルダー $1 がありません"),
            rule("the feed has no (\\S+), which the board's files are made from",
                 "路線データに $1 がありません。運賃表示器のデータはこれから作ります"),
            rule("the feed has no route (.+)", "路線データに路線 $1 がありません"),
            rule("cannot read (.+): no such file or folder", "$1 がありません"),
            rule("(\\S+): line (\\d+), column (\\d+): (.+)", "$1 の $2 行目、$3 列目：$4"),
            rule("(\\S+): the header has no column (.+)", "$1 の見出しの行に列 $2 がありません"),
            rule("(\\S+): the table is empty \\(no header row\\)", "$1 が空です（見出しの行がありません）"),
        };
    }();
    return all;
}

std::string filled(const std::string& japanese, const std::smatch& m)
{
    std::string out;
    for (size_t i = 0; i < japanese.size(); ++i) {
        const bool translated = japanese.compare(i, 2, "$T") == 0;
        // The digit stands two places after the dollar sign in "$T2" and one place after it in
        // "$2". A dollar sign without a digit from 1 to 9 there is copied as it is.
        const size_t digit = i + (translated ? 2 : 1);
        if (japanese[i] == '$' && digit < japanese.size() && japanese[digit] >= '1' && japanese[digit] <= '9') {
            const std::string part = m[static_cast<size_t>(japanese[digit] - '0')].str();
            // The part goes straight to the output and is not scanned again, so a "$1" inside a
            // stop name stays as written. The recursion ends because a "$T" part is shorter than
            // the message it came from.
            out += translated ? inJapanese(part) : part;
            i = digit;
        } else {
            out += japanese[i];
        }
    }
    return out;
}

} // namespace

std::string inJapanese(const std::string& text)
{
    std::smatch m;
    // regex_match needs the whole text to fit, so a message with extra words before or after a
    // known one is not translated.
    for (const Rule& r : rules())
        if (std::regex_match(text, m, r.pattern))
            return filled(r.japanese, m);
    return text;
}

} // namespace routeimport
