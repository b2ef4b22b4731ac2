// The labels' number form, the styles beyond the list, and the two error messages' texts.
#include "panel/BacklightError.h"
#include "panel/SeirikenLabels.h"

#include <gtest/gtest.h>


// Checks the panel's rules as plain functions, with no window started: a number's full-width text,
// the plan of face and captions for a style, and the wording of two error messages. A plan's
// captions are indexed by label number, so slot 0 stays without a value. A missing caption leaves
// its label alone, whereas an empty one blanks it.
TEST(LabelNumber, FullWidthWithOrWithoutTheLeadingZero)
{
    struct Case { int n; bool zero; const char* text; };
    const Case cases[] = {{0, false, "０"}, {0, true, "００"}, {7, false, "７"}, {7, true, "０７"},
                          {12, true, "１２"}, {30, false, "３０"}};
    for (const Case& c : cases)
        EXPECT_EQ(labelNumber(c.n, c.zero), c.text) << c.n << " " << c.zero;
}

TEST(SeirikenLabels, StylesOutsideTheListTouchLabelOneOnly)
{
    // The nearest and the farthest negative style: both ask for the digit face and write no
    // caption, not even on label 1.
    for (int16_t s : {int16_t{-1}, int16_t{-32768}}) {
        const SeirikenLabels plan = seirikenLabels(s, 1);
        EXPECT_EQ(plan.label1Face, LabelFace::Digits) << s;
        for (const auto& c : plan.captions)
            EXPECT_FALSE(c.has_value()) << s;
    }
    // Styles past 11, up to the type's largest value, take the gothic face and blank label 1
    // instead.
    for (int16_t s : {int16_t{12}, int16_t{32767}}) {
        const SeirikenLabels plan = seirikenLabels(s, 0);
        EXPECT_EQ(plan.label1Face, LabelFace::PGothic) << s;
        EXPECT_EQ(plan.captions[1], std::optional<std::string>("")) << s;
        for (size_t k = 2; k <= 30; ++k)
            EXPECT_FALSE(plan.captions[k].has_value()) << s << " label " << k;
    }
}

TEST(SeirikenLabels, EveryStyleCaptionsAllThirtyLabels)
{
    for (int16_t s = 0; s <= 11; ++s) {
        const SeirikenLabels plan = seirikenLabels(s, 0);
        for (size_t k = 1; k <= 30; ++k)
            EXPECT_TRUE(plan.captions[k].has_value()) << "style " << s << " label " << k;
        EXPECT_FALSE(plan.captions[0].has_value());
    }
}

TEST(PanelMessages, LabelErrorText)
{
    EXPECT_EQ(seirikenErrorText(91, "内容の説明"),
              "エラーです！\r\n\r\nコード：91\r\n\r\n内容：内容の説明\r\n\r\nモジュール：IniIO-SeirikenNumSet( )");
}

TEST(PanelMessages, BacklightErrorTextByNumber)
{
    const std::string internal = "　内部的なエラーです。Kelvadroへ報告してください。エラー場所：frmCtl.Option4_Click()";
    const std::string missing = "　画像ファイルが見つからないか、指定している場所が不正です。";
    const std::string device = "　デバイスエラーもしくは準備が出来ていません。";
    const std::string invalid = "　指定した画像の内容が不正です。この部分では扱えません。";
    struct Case { int number; std::string hint; };
    // Several numbers share one hint, such as 53, 75 and 76 for a missing picture. A number
    // outside the groups, like 52 or 0, gives a text that ends right after the number.
    const Case cases[] = {{7, internal}, {28, internal}, {51, internal}, {53, missing}, {75, missing},
                          {76, missing}, {57, device},   {68, device},   {481, invalid}, {52, ""},
                          {0, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(backlightErrorText(c.number),
                  "エラーです。\r\n\r\nエラーコード：" + std::to_string(c.number) + c.hint)
            << c.number;
}
