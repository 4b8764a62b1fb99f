/*
 * Turning category and season text into safe file name parts is tested here, along with prediction
 * file names built from them. A name is category, season, the month and day as four digits, an
 * hour letter and the minutes without padding.
 */
#include "data/file_name.h"

#include <gtest/gtest.h>

#include "prediction/prediction_file.h"

namespace kicktab {
namespace {

TEST(SafeFileNamePart, ReplacesSeparatorsControlsAndDotDotComponents) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Path separators, colons, controls and DEL each become one underscore. A component that is
    // exactly ".." becomes "__", while dots inside a longer component stay. Code page 932 two-byte
    // characters are kept whole.
    const Case cases[] = {
        {"2026", "2026"},
        {"2016/17", "2016_17"},
        {"..", "__"},
        {"../x", "___x"},
        {"x/../y", "x____y"},
        {"\\..", "___"},
        {"a..b", "a..b"},
        {"...", "..."},
        {"C:\\x", "C__x"},
        {"a\tb\r\n", "a_b__"},
        {"\x7f", "_"},
        {"ソ表", "ソ表"},  // their code page 932 second bytes are 0x5C, never a separator
        {"ソ/表", "ソ_表"},
        {"ソ..", "ソ.."},  // one component
        {"J1ソ\\..", "J1ソ___"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileNamePart(c.in), c.out) << "input [" << c.in << "]";
}

TEST(PredictionFileName, HourLetterSkipsO) {
    struct Case {
        const char* category;
        const char* season;
        FileStamp stamp;
        const char* name;
    };
    // Hours run A for 0 to N for 13; O is skipped, so 14 is P, 15 is Q and 23 is Y. In the last
    // case each ".." becomes "__", and joining with underscores gives six in a row.
    const Case cases[] = {
        {"J1", "2026", {3, 15, 14, 35}, "J1_2026_0315P35.jsm"},
        {"J1", "2026", {3, 15, 9, 5}, "J1_2026_0315J5.jsm"},
        {"J2", "2025", {1, 1, 0, 0}, "J2_2025_0101A0.jsm"},
        {"J3", "2025", {12, 31, 23, 59}, "J3_2025_1231Y59.jsm"},
        {"J1", "2026", {10, 2, 13, 7}, "J1_2026_1002N7.jsm"},
        {"J1", "2026", {10, 2, 15, 7}, "J1_2026_1002Q7.jsm"},
        {"J1", "2016/17", {3, 15, 14, 35}, "J1_2016_17_0315P35.jsm"},
        {"..", "..", {3, 15, 14, 35}, "______0315P35.jsm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PredictionFileName(c.category, c.season, c.stamp), c.name)
            << c.category << " " << c.season << " " << c.stamp.Hour << ":" << c.stamp.Minute;
    // One letter for each hour of the day.
    EXPECT_EQ(std::string(HourLetters).size(), 24u);
}

}  // namespace
}  // namespace kicktab
