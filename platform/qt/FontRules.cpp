#include "platform/qt/FontRules.h"

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {

// Rules added after the system's and the user's configuration, so that they win. They apply
// to the matched IPA faces only; every other font keeps the user's settings. The hint style
// is left alone: the LED rendering asks for full hinting itself, and the interface text of
// these faces keeps the look (and the widths) the system gives it.
constexpr const char kRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family" qual="any"><string>IPAGothic</string></test>
    <edit name="autohint" mode="assign" binding="strong"><bool>false</bool></edit>
    <edit name="hinting" mode="assign" binding="strong"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="family" qual="any"><string>IPAPGothic</string></test>
    <edit name="autohint" mode="assign" binding="strong"><bool>false</bool></edit>
    <edit name="hinting" mode="assign" binding="strong"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="family" qual="any"><string>IPAMincho</string></test>
    <edit name="autohint" mode="assign" binding="strong"><bool>false</bool></edit>
    <edit name="hinting" mode="assign" binding="strong"><bool>true</bool></edit>
  </match>
</fontconfig>
)";

} // namespace

void loadFontRules()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    if (!FcInit())
        return; // no font system: the program still runs with whatever Qt finds
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kRules), FcTrue);
}

} // namespace platform
