/*
 * Tests the choice of language and the texts it switches: a locale string maps to Japanese or
 * English, a language code reads back only as written, every text id changes between the Japanese
 * source and the loaded English translations, and malformed translation files are refused. The
 * language is state shared by every later call to Text and Format, so the LanguageTest fixture
 * puts Japanese back after each test that switches it. The English check walks every id, decodes
 * its UTF-8 by hand to find any Japanese character, and requires the translation to keep the
 * source's highest placeholder.
 */
#include "texts/language.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "texts/qm_file.h"
#include "texts/texts.h"

namespace kicktab {
namespace {

// The loops below treat the ids as 0 up to but not including Count.
constexpr int kIds = static_cast<int>(TextId::Count);

// Leaves the source texts in place whatever a test switched to.
class LanguageTest : public ::testing::Test {
  protected:
    // TearDown also runs after an ASSERT has stopped the test body, so a failed English test still
    // leaves Japanese for the tests after it.
    void TearDown() override { SetLanguage(Language::Japanese); }
};

// Empty, "C", "C.UTF-8" and "POSIX" name no language and fall back to Japanese; "jv_ID" and the
// word "Japanese" give English, so only the code ja itself selects Japanese.
TEST(LanguageFromLocale, JapaneseForJaAndForNoLanguageEnglishForTheRest) {
    const struct {
        const char* Locale;
        Language Expected;
    } cases[] = {
        {"ja_JP.UTF-8", Language::Japanese}, {"ja", Language::Japanese},
        {"ja_JP@euro", Language::Japanese},  {"", Language::Japanese},
        {"C", Language::Japanese},           {"C.UTF-8", Language::Japanese},
        {"POSIX", Language::Japanese},       {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},        {"de_DE.UTF-8", Language::English},
        {"jv_ID", Language::English},        {"Japanese", Language::English},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        EXPECT_EQ(LanguageFromLocale(c.Locale), c.Expected);
    }
}

// The refused codes show that matching is exact: no case folding ("EN"), no full names, no
// territory part ("en_US") and no trimming ("ja ").
TEST(LanguageCode, ReadsBackWhatItWritesAndNothingElse) {
    for (const Language l : {Language::Japanese, Language::English})
        EXPECT_EQ(LanguageFromCode(LanguageCode(l)), l);
    for (const char* code : {"", "EN", "english", "jp", "en_US", "ja "})
        EXPECT_EQ(LanguageFromCode(code), std::nullopt) << code;
}

// A character a reader of English only cannot read: kana, kanji, the
// ideographic space and punctuation, full-width forms. The result mark 〇
// is left out: it is data the grid cells show, and legends name it.
bool IsJapanese(char32_t c) {
    // 〇 (U+3007) lies inside the 0x3000–0x30FF range below, so it has to be excluded before the
    // range test.
    if (c == U'〇') return false;
    // The Unicode blocks for CJK symbols and punctuation with hiragana and katakana, CJK extension
    // A, CJK unified ideographs, CJK compatibility ideographs, and halfwidth and fullwidth forms.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// The first Japanese character of UTF-8 text, as its code; 0 when none.
char32_t FirstJapanese(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length is read from the lead byte alone, so the text must be valid UTF-8;
        // for example 0xE7 gives 3.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For 確 (E7 A2 BA): 0xE7 & 0x0F = 7, then (7 << 6) | 0x22 = 0x1E2, then (0x1E2 << 6)
        // | 0x3A = 0x78BA.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The i + k bound stops a sequence cut off at the end of the text from reading past the
        // view.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (IsJapanese(c)) return c;
        // After a cut-off sequence i passes text.size(), and the loop ends.
        i += length;
    }
    return 0;
}

TEST_F(LanguageTest, EnglishGivesEveryIdANonEmptyTextWithoutJapanese) {
    SetLanguage(Language::English);
    // Stops the test here when the English translations were not loaded; the message names the
    // folder that was searched.
    ASSERT_TRUE(LanguageTextsLoaded()) << "no kicktab_en.qm in " << TranslationsFolder();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    for (int i = 0; i < kIds; ++i) {
        const auto id = static_cast<TextId>(i);
        SCOPED_TRACE("id " + std::to_string(i) + ", source: " + std::string(SourceText(id)));
        EXPECT_FALSE(Text(id).empty());
        EXPECT_EQ(FirstJapanese(Text(id)), 0u) << Text(id);
        // A translation must keep the same highest placeholder, because Format's callers pass
        // ArgumentCount(id) arguments.
        EXPECT_EQ(HighestPlaceholder(Text(id)), ArgumentCount(id));
    }
}

TEST_F(LanguageTest, SwitchingChangesTextsBothWays) {
    const struct {
        TextId Id;
        const char* Japanese;
        const char* English;
    } cases[] = {
        {TextId::StatusGuaranteed, "確定", "Clinched"},
        {TextId::StatusSelfReliant, "自力", "In own hands"},
        {TextId::StatusNeedsHelp, "他力", "Needs help"},
        {TextId::StatusEliminated, "消滅", "Eliminated"},
        {TextId::StatusStaysUp, "残留確定", "Safe"},
        {TextId::StatusRelegated, "降格確定", "Relegated"},
        {TextId::HeaderWins, "勝", "W"},
        {TextId::MenuCopyAllCells, "全セルをコピー(&C)", "&Copy all cells"},
        {TextId::FileOpenFailed, "cannot open %1: %2", "cannot open %1: %2"},
    };
    // The order runs English, Japanese, Japanese, English, so each direction of the switch is
    // checked, and so is setting the language that is already current.
    for (const Language first : {Language::English, Language::Japanese}) {
        for (const Language l :
             {first, first == Language::English ? Language::Japanese : Language::English}) {
            SetLanguage(l);
            for (const auto& c : cases)
                EXPECT_EQ(Text(c.Id), l == Language::English ? c.English : c.Japanese);
        }
    }
    SetLanguage(Language::English);
    // The number fills %1 of the English text.
    EXPECT_EQ(Format<TextId::MagicNeedsEveryWin>(4), "4 win all");
    EXPECT_EQ(Format<TextId::MatchdayTitle>(34), "Matchday 34 results");
}

TEST(QmFile, RefusesWhatIsNotATranslationsFile) {
    // The 16 leading bytes of every file these cases build; cut to 15 bytes they are refused.
    const std::string magic = "\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD";
    EXPECT_FALSE(QmFile::Parse(""));
    EXPECT_FALSE(QmFile::Parse("<?xml version=\"1.0\"?><TS></TS>"));
    EXPECT_FALSE(QmFile::Parse(magic.substr(0, 15)));
    // A block that claims more bytes than the file holds.
    EXPECT_FALSE(QmFile::Parse(magic + std::string("\x69\x00\x00\x01\x00xy", 7)));
    // The magic alone is an empty file: nothing translates.
    const std::optional<QmFile> empty = QmFile::Parse(magic);
    // ASSERT rather than EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Translate("Kicktab", "確定"), std::nullopt);
}

}  // namespace
}  // namespace kicktab
