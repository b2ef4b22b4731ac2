/*
 * Turns the plug-in's numeric answers into display lines in a fixed order. The barcode details
 * depend on PrintsBarcodes being exactly 1, which makes ten lines instead of six.
 */
#include "settings/PlgProperties.h"

namespace {
// Only 1 counts as yes; any other value, even another non-zero one, reads as no.
std::string can(int32_t flag) { return flag == 1 ? "---> 可能" : "---> 不可"; }
} // namespace

std::vector<std::string> plgPropertyLines(const reslib::PlgInfo& info)
{
    std::vector<std::string> lines{
        "日付の印字 " + can(info.PrintsDate),
        "時刻の印字 " + can(info.PrintsTime),
        "系統番号の印字 " + can(info.PrintsRoute),
        "停名の印字 " + can(info.PrintsStop),
        "バーコード印字 " + can(info.PrintsBarcodes),
    };
    if (info.PrintsBarcodes == 1) {
        lines.push_back("バーコード本数 ---> " + std::to_string(info.BarcodeCount));
        lines.push_back(std::string("バーコード系統方式 ") +
                        (info.BarcodeRouteScheme == 1 ? "---> 連番式" : "---> 系統番号＋往復フラグ"));
        lines.push_back("設定可能な系統範囲 ---> 1 ～ " + std::to_string(info.HighestRoute));
        lines.push_back("停留所認識範囲 ---> " + std::to_string(info.FirstStop) + " ～ " + std::to_string(info.LastStop));
    }
    // Tests a count, not a flag, so 2 or more also reads as possible.
    lines.push_back(std::string("社名切り替え:") + (info.CompanyCount >= 1 ? "---> 可能" : "---> 不可"));
    return lines;
}
