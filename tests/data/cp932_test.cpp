#include "data/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace kicktab {
namespace {

struct ConversionCase {
    const char* utf8;
    std::string cp932;
};

TEST(Cp932, ConvertsBothWays) {
    const ConversionCase cases[] = {
        {"J1", "J1"},
        {"ソ", "\x83\x5C"},  // second byte 0x5C
        {"表", "\x95\x5C"},
        {"第1節",
         "\x91\xE6"
         "1"
         "\x90\xDF"},
        {"ｱ", "\xB1"},  // half-width katakana: one byte
        {"〇△◆", "\x81\x5A\x81\xA2\x81\x9F"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(Cp932ToUtf16(c.cp932), Cp932ToUtf16(Utf16ToCp932(Cp932ToUtf16(c.cp932))))
            << c.utf8;
    }
}

TEST(Cp932, TextItCannotHoldBecomesTheSubstitute) {
    // Hangul and an emoji have no code page 932 form.
    EXPECT_EQ(Utf8ToCp932("A한B"), "A?B");
    EXPECT_EQ(Utf8ToCp932("😀"), "?");
    EXPECT_EQ(Utf16ToCp932(u"x\uD55Cy"), "x?y");
}

TEST(Cp932, BestFitFormsAsOnWindows) {
    EXPECT_EQ(Utf8ToCp932("¥"), "\x5C");
    EXPECT_EQ(Utf8ToCp932("−"), "\x81\x7C");  // U+2212 to the full-width minus
}

TEST(Cp932, InvalidBytesBecomeTheReplacementCharacter) {
    // A lone lead byte at the end, and 0xFF which is no character.
    EXPECT_EQ(Cp932ToUtf8("A\x83"), "A\xEF\xBF\xBD");
    EXPECT_EQ(Cp932ToUtf8("\xFF"
                          "B"),
              "\xEF\xBF\xBD"
              "B");
}

struct HalfWidthCase {
    std::u16string full;
    std::u16string half;
};

TEST(ToHalfWidth, MapsFullWidthFormsToHalfWidth) {
    const HalfWidthCase cases[] = {
        {u"ＡＢｃ", u"ABc"},
        {u"０１２－３", u"012-3"},
        {u"　", u" "},       // ideographic space
        {u"ガパ", u"ｶﾞﾊﾟ"},  // voiced marks become separate marks
        {u"ソ", u"ｿ"},
        {u"「」、。・ー", u"｢｣､｡･ｰ"},
        {u"ＶＳ（土）", u"VS(土)"},  // kanji have no half-width form
        {u"中止", u"中止"},
        {u"J1 北浜", u"J1 北浜"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToHalfWidth(c.full), c.half) << Cp932ToUtf8(Utf16ToCp932(c.full));
}

TEST(PastedTextToCp932, LineEndsBecomeCrLf) {
    struct Case {
        std::u16string_view pasted;
        std::string_view stored;
    } const cases[] = {
        {u"a\nb\n", "a\r\nb\r\n"},      // LF only, as browsers on X11 copy
        {u"a\r\nb\r\n", "a\r\nb\r\n"},  // CR LF stays
        {u"a\r\n\nb", "a\r\n\r\nb"},    // an empty line
        {u"\n", "\r\n"},
        {u"表\n表", "\x95\x5C\r\n\x95\x5C"},  // second bytes 0x5C beside the line end
        {u"a\rb", "a\rb"},                    // a lone CR is not a line end of ours
    };
    for (const Case& c : cases) EXPECT_EQ(PastedTextToCp932(c.pasted), c.stored);
}

TEST(PastedTextToCp932, FullWidthScoreBecomesAsciiDigits) {
    EXPECT_EQ(PastedTextToCp932(u"２－１\tＶＳ"), "2-1\tVS");
    EXPECT_EQ(PastedTextToCp932(u"ガ"), "\xB6\xDE");
}

}  // namespace
}  // namespace kicktab
