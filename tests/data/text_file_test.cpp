// Text files read as code page 932 or UTF-8, and texts cut to the widths of
// their code page 932 form.
#include "data/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/season_games.h"
#include "data/text_field.h"
#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Cp;
using test::Game;

const std::string kMark(kUtf8ByteOrderMark);

TEST(DetectTextEncoding, MarkThenValidUtf8ElseCodePage932) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", TextEncoding::Cp932},
        {"2026\tJ1\r\n", TextEncoding::Cp932},  // ASCII reads the same either way
        {kMark, TextEncoding::Utf8},
        {"第1節", TextEncoding::Utf8},
        {Cp("第1節"), TextEncoding::Cp932},
        {Cp("ｱｵｿﾞﾗ"), TextEncoding::Cp932},            // single bytes 0xA1-0xDF
        {"第1節" + Cp("第1節"), TextEncoding::Cp932},  // not all of it is UTF-8
        {kMark + Cp("第1節"), TextEncoding::Utf8},     // the mark decides
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << Cp932ToUtf8(c.bytes);
}

TEST(TextFileToUtf8, EveryEncodingGivesTheSameText) {
    for (const std::string& bytes :
         {Cp("ソレイユ表町\r\n"), std::string("ソレイユ表町\r\n"), kMark + "ソレイユ表町\r\n"})
        EXPECT_EQ(TextFileToUtf8(bytes), "ソレイユ表町\r\n");
    // Behind the mark, bytes that are no UTF-8 become U+FFFD, as code page
    // 932 bytes that are no character do.
    EXPECT_EQ(TextFileToUtf8(kMark + "a\xFF"
                                     "b\xE3\x81"),
              "a\uFFFDb\uFFFD");
}

TEST(FitField, CutsWhereTheCodePage932FormIsCut) {
    const struct {
        std::string text;
        std::string fitted;  // at 15 bytes
        std::size_t cp932Bytes;
    } cases[] = {
        {"Aソソソソソソソ", "Aソソソソソソソ", 15},  // exactly 15: whole
        {"ソソソソソソソ表", "ソソソソソソソ", 16},  // 0x5C second bytes are no end
        {"表表表表表表表A", "表表表表表表表A", 15},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ", 16},  // one byte each, three in UTF-8
        {"한국한국한국한국한국한국한국한국", "한국한국한국한국한국한국한국한", 16},  // each the '?'
        {std::string("ab\0cd", 5), "ab", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitField(c.text, 15), c.fitted) << c.text;
        EXPECT_EQ(Cp932Length(c.text), c.cp932Bytes) << c.text;
        EXPECT_EQ(Cp932Length(c.text), Utf8ToCp932(c.text).size()) << c.text;
    }
}

// The clubs, sorted, with each one's opponents and kick-off texts: what the
// import made of a text.
std::set<std::string> ClubsAndSlots(const SeasonData& d) {
    std::set<std::string> out;
    for (const auto& t : d.TeamL) {
        std::string line = t->Name;
        for (std::size_t m = 0; m < t->Opponent.size(); ++m)
            line += "|" + t->Opponent[m] + "|" + t->GameDate[m] + "|" + t->KickOff[m] + "|" +
                    std::to_string(t->Rank[m]) + "|" + std::to_string(t->Attendance[m]);
        out.insert(line);
    }
    return out;
}

// A real season's file in code page 932, in UTF-8 and in UTF-8 with the
// byte order mark imports to the same season in every division.
TEST(ResultFileEncodings, RealSeasonImportsTheSameFromEveryEncoding) {
    std::string cp932;
    ASSERT_TRUE(ReadWholeFile(std::filesystem::path(KICKTAB_SAMPLES_DIR) / "all-2025.KTG", cp932,
                              kMaxResultFileBytes)
                    .Ok());
    const std::string utf8 = Cp932ToUtf8(cp932);
    ASSERT_NE(utf8, cp932);
    for (const char* division : {"J1", "J2", "J3"}) {
        SCOPED_TRACE(division);
        SeasonData base;
        test::LoadText(base, cp932);
        ASSERT_TRUE(ImportResultText(base, division, nullptr).Ok());
        for (const std::string& bytes : {utf8, kMark + utf8}) {
            SeasonData d;
            test::LoadText(d, bytes);
            ASSERT_TRUE(ImportResultText(d, division, nullptr).Ok());
            EXPECT_EQ(d.Season, base.Season);
            EXPECT_EQ(d.Category, base.Category);
            EXPECT_EQ(d.MaxMatchday, base.MaxMatchday);
            EXPECT_EQ(CollectSeasonGames(d), CollectSeasonGames(base));
            EXPECT_EQ(ClubsAndSlots(d), ClubsAndSlots(base));
        }
    }
}

// Names at and beyond the 15-byte field, with characters whose second code
// page 932 byte is 0x5C, come out the same from every encoding.
TEST(ResultFileEncodings, NamesAtTheFieldLimit) {
    const std::string text =
        Game("2026", "J1", 1, "26/03/01(土)", "Aソソソソソソソ", "2-1", "ソソソソソソソ表") +
        Game("2026", "J1", 2, "26/03/08(土)", "表表表表表表表表", "0-0", "Aソソソソソソソ");
    const std::set<std::string> names = {"Aソソソソソソソ", "ソソソソソソソ", "表表表表表表表"};
    for (const std::string& bytes : {Cp(text), text, kMark + text}) {
        SeasonData d;
        test::LoadText(d, bytes);
        ASSERT_TRUE(ImportResultText(d, "J1", nullptr).Ok());
        std::set<std::string> found;
        for (const auto& t : d.TeamL) found.insert(t->Name);
        EXPECT_EQ(found, names);
        const TeamRec* a = test::Club(d, "Aソソソソソソソ");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Opponent[1], "ソソソソソソソ");
        EXPECT_EQ(a->Opponent[2], "表表表表表表表");
        EXPECT_EQ(a->Points[1], 3);
    }
}

}  // namespace
}  // namespace kicktab
