/*
 * Works out the captions as plain data without touching a control: the style picks the word and
 * face of label 1 and the run of numbers for the rest, and labelNumber turns each number into
 * text.
 */
#include "panel/SeirikenLabels.h"

std::string labelNumber(int number, bool zero)
{
    std::string digits = std::to_string(number);
    if (zero && digits.size() < 2)
        digits.insert(0, 1, '0');
    std::string out;
    for (char c : digits) {
        // U+FF10 to U+FF19 in UTF-8: EF BC 90 to EF BC 99.
        out += '\xEF';
        out += '\xBC';
        // The digit's value is added to the last byte of the full-width zero: '7' gives 0x90 + 7 =
        // 0x97, which ends U+FF17.
        out += static_cast<char>(0x90 + (c - '0'));
    }
    return out;
}

SeirikenLabels seirikenLabels(int16_t style, int16_t zero)
{
    SeirikenLabels plan;
    const bool z = zero != 0;
    std::string word;
    switch (style) {
    case 2: case 3: word = "な し"; break;
    case 4: case 5: word = "無 券"; break;
    case 6: case 7: word = "券なし"; break;
    case 8: case 9: word = "券無し"; break;
    default: break;
    }
    if (style >= 2) {
        plan.label1Face = LabelFace::PGothic;
        plan.captions[1] = word;
    }
    if (style < 0 || style > 11)
        return plan;

    if (style == 0) {
        for (int i = 1; i <= 30; ++i)
            plan.captions[static_cast<size_t>(i)] = labelNumber(i, z);
    } else if (style == 1) {
        for (int i = 0; i <= 29; ++i)
            plan.captions[static_cast<size_t>(i + 1)] = labelNumber(i, z);
    } else {
        // Even styles number slot k as k - 1, odd ones as k.
        const int offset = style % 2 == 0 ? 0 : 1;
        // The word holds slot 1, so the numbers start at slot 2: style 2 puts 1 to 29 in slots 2
        // to 30, style 3 puts 2 to 30 there.
        for (int i = 1; i <= 29; ++i)
            plan.captions[static_cast<size_t>(i + 1)] = labelNumber(i + offset, z);
    }
    return plan;
}

std::string seirikenErrorText(int number, const std::string& description)
{
    return "エラーです！\r\n\r\nコード：" + std::to_string(number) + "\r\n\r\n内容：" + description
           + "\r\n\r\nモジュール：IniIO-SeirikenNumSet( )";
}
