#include "panel/BacklightError.h"

namespace {

// Each text starts with a full-width space, right after the number.
const char* hint(int number)
{
    switch (number) {
    case 7: case 28: case 51:
        return "　内部的なエラーです。Kelvadroへ報告してください。エラー場所：frmCtl.Option4_Click()";
    case 53: case 75: case 76:
        return "　画像ファイルが見つからないか、指定している場所が不正です。";
    case 57: case 68:
        return "　デバイスエラーもしくは準備が出来ていません。";
    case 481:
        return "　指定した画像の内容が不正です。この部分では扱えません。";
    default:
        return "";
    }
}

} // namespace

std::string backlightErrorText(int number)
{
    return "エラーです。\r\n\r\nエラーコード：" + std::to_string(number) + hint(number);
}
