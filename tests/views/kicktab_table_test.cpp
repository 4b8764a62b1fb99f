// kicktab-table on tests/fixtures/views/small_season.txt: the five-club J1
// season of season_fixture.cpp as result text, plus one J2 game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/cp932.h"
#include "kicktab_version.h"
#include "tests/support/temp_folder.h"
#include "texts/texts.h"
#include "views/view_def.h"

namespace kicktab {
namespace {

const std::string kFixture = std::string(KICKTAB_TEST_DATA_DIR) + "/views/small_season.txt";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Standard output goes to a file read back, or to outputTarget when given;
// env (NAME=value ...) is set for the tool's run alone.
ToolRun RunTool(const std::string& args, const std::string& outputTarget = "",
                const std::string& env = "") {
    // A fresh folder of its own: tests run side by side, and other programs
    // use the temporary folder too.
    const test::TempFolder folder;
    const std::string out = (folder.path() / "out.txt").string();
    const std::string err = (folder.path() / "err.txt").string();
    const std::string target = outputTarget.empty() ? out : outputTarget;
    const std::string command =
        env + " \"" + KICKTAB_TABLE_EXE + "\" " + args + " >\"" + target + "\" 2>\"" + err + "\"";
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, ReadAll(out), ReadAll(err)};
}

// Rows of cells joined by '|' as the tool prints them: a TAB after every
// cell, CR LF after every row, cells with a line feed in double quotes.
std::string Expected(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) {
        std::size_t start = 0;
        while (true) {
            const auto bar = row.find('|', start);
            const std::string cell =
                row.substr(start, bar == std::string::npos ? bar : bar - start);
            text += cell.find('\n') != std::string::npos ? "\"" + cell + "\"" : cell;
            text += '\t';
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        text += "\r\n";
    }
    return text;
}

const std::vector<std::string> kStandings = {"順.Team|色|Gm数|勝点|得点|失点|差|勝|分|敗",
                                             "01 Alpha||3|7|5|1|4|2|1|0",
                                             "02 Charlie||2|2|2|2|0|0|2|0",
                                             "03 東京||1|1|1|1|0|0|1|0",
                                             "04 Bravo||2|1|1|3|-2|0|1|1",
                                             "05 Delta||2|1|1|3|-2|0|1|1"};

TEST(KicktabTable, GoldenOutputs) {
    struct Case {
        const char* args;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"", kStandings},
        {"--division J2",
         {"順.Team|色|Gm数|勝点|得点|失点|差|勝|分|敗", "01 Echo||1|3|3|2|1|1|0|0",
          "02 Foxtrot||1|0|2|3|-1|0|0|1"}},
        // The import leaves the box at the last matchday with a result, 3.
        {"--view 30",
         {"|前節|03/15\n19:00|03/15\n13:00|今節", "01 Alpha| 6 〇|H △1||01(7)",
          "02 Charlie| 1 |A △1||02(2)", "03 東京| 1 △||H|03(1)", "04 Bravo| 1 △|| |04(1)",
          "05 Delta| 1 ◆||A|05(1)"}},
        {"--view 30 --matchday 1",
         {"|前節|03/01\n19:00|03/01\n14:00|今節", "01 Alpha|0|H 〇2||01(3)",
          "02 Charlie|0| |H △1|02(1)", "03 Delta|0| |A △1|03(1)", "04 東京|0| ||04(0)",
          "05 Bravo|0|A ◆0||05(0)"}},
        {"--home-only",
         {"節|01 Alpha [7]|02 Charlie [2]|03 東京 [1]|04 Bravo [1]|05 Delta [1]",
          "01節|Bravo|Delta|||", "02節||||東京|Alpha", "03節|Charlie||Delta||",
          "04節||Bravo|||東京"}},
        {"--view 15 --rui-disp 1",
         {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|2|2|4|", "02 Charlie||2|2|0|0|0|",
          "03 東京||1|1|0|0|0|", "04 Bravo||2|1|-2|-2|-2|", "05 Delta||2|1|0|-2|-2|-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("args '") + c.args + "'");
        const ToolRun run = RunTool(std::string(c.args) + " \"" + kFixture + "\"");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, Expected(c.rows));
        EXPECT_EQ(run.err, "");
    }
}

// The printed rows, cell by cell (no cell of views 110 and 111 holds a TAB
// or a line feed).
std::vector<std::vector<std::string>> Cells(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::vector<std::string> row;
        const std::string line = text.substr(start, end - start);
        for (std::size_t from = 0, tab; (tab = line.find('\t', from)) != std::string::npos;
             from = tab + 1)
            row.push_back(line.substr(from, tab - from));
        rows.push_back(row);
    }
    return rows;
}

// View 111 is exact: its rows can be checked by hand. Alpha (7 points) has
// played out; 東京 and Delta can reach 7 but only one of them (they meet
// twice), so Alpha ends first or second; Bravo (max 4) and Charlie (max 5)
// cannot catch it.
TEST(KicktabTable, ClinchTable) {
    const ToolRun run = RunTool("--view 111 \"" + kFixture + "\"");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              Expected({"第3節終了時点||試合|勝点|残り|最大勝点|最高-最低|優勝|M|3位以内|M|残留|M",
                        "01 Alpha||3|7|0|7|1-2|他力||確定||残留確定|",
                        "02 Charlie||2|2|1|5|2-5|消滅||自力|3 全勝|自力残留|3 全勝",
                        "03 東京||1|1|2|7|1-5|他力||自力|4|自力残留|4",
                        "04= Bravo||2|1|1|4|2-5|消滅||他力||他力|",
                        "04= Delta||2|1|2|7|1-5|他力||自力|4|自力残留|4"}));
    EXPECT_EQ(run.err, "");

    // Other zones for one run: the second place and the last place only.
    const ToolRun zones = RunTool("--view 111 --zones 't2, b1' \"" + kFixture + "\"");
    EXPECT_EQ(zones.status, 0) << zones.err;
    const auto rows = Cells(zones.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"第3節終了時点", "", "試合", "勝点", "残り", "最大勝点",
                                        "最高-最低", "2位以内", "M", "残留", "M"}));
    EXPECT_EQ(rows[1][7], "確定");  // Alpha cannot end below second
}

TEST(KicktabTable, RankOutlook) {
    const std::string file = " \"" + kFixture + "\"";
    const ToolRun first = RunTool("--view 110 --runs 3000 --seed 5" + file);
    const ToolRun again = RunTool("--view 110 --runs 3000 --seed 5" + file);
    const ToolRun other = RunTool("--view 110 --runs 3000 --seed 6" + file);
    for (const ToolRun* run : {&first, &again, &other}) EXPECT_EQ(run->status, 0) << run->err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);

    const auto rows = Cells(first.out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"第3節終了時点", "", "勝点", "試合", "期待勝点", "優勝%",
                                        "3位以内%", "残留%", "1位", "2位", "3位", "4位", "5位"}));
    EXPECT_EQ(Cells(other.out)[0], rows[0]);
    // What the clinch table proves is said as proven, whatever was drawn.
    EXPECT_EQ(rows[1][0], "01 Alpha");
    EXPECT_EQ(rows[1][6], "確定");
    EXPECT_EQ(rows[1][10], "—");
    EXPECT_EQ(rows[2][5], "—");  // Charlie cannot win the title
    // Every club ends somewhere: its rank percentages add up to 100.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r][0]);
        double sum = 0;
        for (std::size_t c = 8; c < rows[r].size(); ++c) {
            const std::string& cell = rows[r][c];
            sum += cell == "確定" || cell == ">99.9" ? 100
                   : cell == "—" || cell == "<0.1"   ? 0
                                                     : std::stod(cell);
        }
        EXPECT_NEAR(sum, 100, 0.3);
    }

    // One run: every unproven chance is all or nothing.
    const ToolRun one = RunTool("--view 110 --runs 1" + file);
    EXPECT_EQ(one.status, 0) << one.err;
    const auto oneRows = Cells(one.out);
    ASSERT_EQ(oneRows.size(), 6u);
    for (std::size_t r = 1; r < oneRows.size(); ++r)
        for (std::size_t c = 5; c < oneRows[r].size(); ++c)
            EXPECT_TRUE(oneRows[r][c] == "<0.1" || oneRows[r][c] == ">99.9" ||
                        oneRows[r][c] == "—" || oneRows[r][c] == "確定")
                << oneRows[r][0] << " column " << c << ": " << oneRows[r][c];

    // Zones given for the run replace the league's.
    const ToolRun zones = RunTool("--view 110 --runs 100 --zones T2,B1" + file);
    EXPECT_EQ(zones.status, 0) << zones.err;
    const auto zoneHeader = Cells(zones.out).at(0);
    EXPECT_EQ(std::vector<std::string>(zoneHeader.begin() + 5, zoneHeader.begin() + 8),
              (std::vector<std::string>{"2位以内%", "残留%", "1位"}));
}

// Two bottom zones would both read 「残留」: each is named by the last rank
// that stays out of it, in every view that titles zones.
TEST(KicktabTable, ZonesSharingATitleAreNamedByTheirBounds) {
    const std::string j1 =
        " --zones T1,B3,B5 \"" + std::string(KICKTAB_TEST_DATA_DIR) + "/seasons/j1_2025.KTG\"";
    const ToolRun clinch = RunTool("--view 111" + j1);
    ASSERT_EQ(clinch.status, 0) << clinch.err;
    const auto clinchHeader = Cells(clinch.out).at(0);
    EXPECT_EQ(
        std::vector<std::string>(clinchHeader.begin() + 7, clinchHeader.end()),
        (std::vector<std::string>{"優勝", "M", "残留（17位以内）", "M", "残留（15位以内）", "M"}));
    const ToolRun outlook = RunTool("--view 110 --runs 100" + j1);
    ASSERT_EQ(outlook.status, 0) << outlook.err;
    const auto outlookHeader = Cells(outlook.out).at(0);
    EXPECT_EQ(std::vector<std::string>(outlookHeader.begin() + 5, outlookHeader.begin() + 8),
              (std::vector<std::string>{"優勝%", "残留（17位以内）%", "残留（15位以内）%"}));
    // One bottom zone keeps its plain title.
    const auto plain = Cells(RunTool("--view 111 --zones T1,B3 \"" + kFixture + "\"").out).at(0);
    EXPECT_EQ(plain.at(9), "残留");
}

// --zones acts on the division shown, whichever it is: the fixture's J1
// games are made into each division's in turn.
TEST(KicktabTable, ZonesOfEachDivision) {
    const test::TempFolder folder;
    const std::string season = Cp932ToUtf8(ReadAll(kFixture));
    for (const char* division : {"J1", "J2", "J3"}) {
        SCOPED_TRACE(division);
        std::string moved;
        std::istringstream lines(season);
        for (std::string line; std::getline(lines, line);) {
            // The J2 game goes out of the way; the J1 games become the division's.
            const auto tab = line.find('\t');
            const std::string field = line.substr(tab + 1, 2);
            if (field == "J1" || field == "J2")
                line.replace(tab + 1, 2, field == "J1" ? division : "J9");
            moved += line + "\n";
        }
        const std::string file = (folder.path() / (std::string(division) + ".txt")).string();
        std::ofstream(file, std::ios::binary) << Utf8ToCp932(moved);

        const std::string args =
            std::string("--division ") + division + " --runs 100 \"" + file + "\"";
        const ToolRun outlook = RunTool("--view 110 --zones T2,B1 " + args);
        EXPECT_EQ(outlook.status, 0) << outlook.err;
        const auto header = Cells(outlook.out).at(0);
        EXPECT_EQ(std::vector<std::string>(header.begin() + 5, header.end() - 5),
                  (std::vector<std::string>{"2位以内%", "残留%"}));
        const ToolRun conditions = RunTool("--view 111 --zones T4 " + args);
        EXPECT_EQ(conditions.status, 0) << conditions.err;
        const auto conditionHeader = Cells(conditions.out).at(0);
        EXPECT_EQ(std::vector<std::string>(conditionHeader.begin() + 7, conditionHeader.end()),
                  (std::vector<std::string>{"4位以内", "M"}));
    }
}

// View 113's text: the header, then one line per condition with exactly
// the four columns; every term names a club of the file and one of the six
// result words.
TEST(KicktabTable, ComingConditionsPrintOneConditionPerLine) {
    const std::string j1 = std::string(KICKTAB_TEST_DATA_DIR) + "/seasons/j1_2025.KTG";
    static const std::regex term("(.+) (勝|分|負|勝か分|分か負|勝か負)");
    for (const std::string& args :
         {"--view 113 \"" + kFixture + "\"", "--view 113 --matchday 36 \"" + j1 + "\"",
          "--view 113 --matchday 37 --zones T1,B3 \"" + j1 + "\""}) {
        SCOPED_TRACE(args);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0) << run.err;
        const auto rows = Cells(run.out);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"チーム", "圏", "決まる", "条件"}));
        const std::string clubs = RunTool("--view 10 " + args.substr(args.find('"'))).out;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto& row = rows[i];
            ASSERT_EQ(row.size(), 4u) << i;
            EXPECT_NE(clubs.find(" " + row[0] + "\t"), std::string::npos) << row[0];
            EXPECT_TRUE(row[2] == "確定" || row[2] == "消滅" || row[2] == "残留確定" ||
                        row[2] == "降格確定" || row[2] == "得失点差次第")
                << row[2];
            if (row[3] == "どの結果でも") continue;
            std::size_t from = 0;
            for (std::size_t comma; from != std::string::npos; from = comma) {
                comma = row[3].find("、", from);
                const std::string one = row[3].substr(from, comma - from);
                std::smatch m;
                ASSERT_TRUE(std::regex_match(one, m, term)) << row[3];
                EXPECT_NE(clubs.find(" " + m[1].str() + "\t"), std::string::npos) << one;
                if (comma != std::string::npos) comma += std::string("、").size();
            }
        }
    }
}

// The analysis views and charts as of a matchday are the season cut there:
// J1 2025 after matchday 34 prints as the same file with every later score
// turned into "VS".
TEST(KicktabTable, AsOfAMatchdayEqualsTheSeasonCutThere) {
    const std::string seasons = std::string(KICKTAB_TEST_DATA_DIR) + "/seasons/";
    for (const char* view : {"110 --runs 500", "111", "112", "113", "120", "121"}) {
        SCOPED_TRACE(view);
        const std::string args = std::string("--base 鹿島 --view ") + view;
        const ToolRun asOf = RunTool(args + " --matchday 34 \"" + seasons + "j1_2025.KTG\"");
        const ToolRun cut = RunTool(args + " \"" + seasons + "j1_2025_after_34.KTG\"");
        EXPECT_EQ(asOf.status, 0) << asOf.err;
        EXPECT_EQ(asOf.out, cut.out);
        EXPECT_NE(asOf.out, RunTool(args + " \"" + seasons + "j1_2025.KTG\"").out);
    }
}

TEST(KicktabTable, CodePage932Output) {
    const ToolRun run = RunTool("--encoding cp932 \"" + kFixture + "\"");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, Utf8ToCp932(Expected(kStandings)));
}

// A real season's file saved in UTF-8, with or without the byte order mark,
// prints exactly what the code page 932 file prints.
TEST(KicktabTable, Utf8FilesPrintLikeCodePage932) {
    const std::string cp932File = std::string(KICKTAB_SAMPLES_DIR) + "/all-2025.KTG";
    const std::string utf8 = Cp932ToUtf8(ReadAll(cp932File));
    const test::TempFolder folder;
    const std::string plain = (folder.path() / "plain.KTG").string();
    const std::string marked = (folder.path() / "marked.KTG").string();
    std::ofstream(plain, std::ios::binary) << utf8;
    std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF" << utf8;
    for (const char* args : {"", "--division J3 --view 41", "--view 30 --matchday 20",
                             "--home-only --encoding cp932", "--view 40 --base 鹿島"}) {
        SCOPED_TRACE(args);
        const ToolRun expected = RunTool(std::string(args) + " \"" + cp932File + "\"");
        ASSERT_EQ(expected.status, 0) << expected.err;
        ASSERT_NE(expected.out.find("\r\n"), std::string::npos);
        for (const std::string& file : {plain, marked}) {
            const ToolRun run = RunTool(std::string(args) + " \"" + file + "\"");
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, expected.out) << file;
        }
    }
}

TEST(KicktabTable, FailuresAndUsage) {
    struct Case {
        const char* name;
        std::string args;
        int status;
        const char* errPart;
    };
    const Case cases[] = {
        {"missing file", "\"" + kFixture + ".none\"", 1,
         "small_season.txt.none: 結果ファイルがありません（No such file or directory）"},
        {"a folder", "\"" + std::string(KICKTAB_TEST_DATA_DIR) + "\"", 1,
         "フォルダです。結果ファイルを指定してください"},
        {"not a file", "/dev/null", 1, "/dev/null: 通常のファイルではありません"},
        {"no line of the division", "--division J3 \"" + kFixture + "\"", 1,
         "このファイルにはJ3の試合がありません。あるのは J1, J2 の試合です"},
        {"no game at all", "- </dev/null", 1, "このファイルには試合の行がありません"},
        {"unknown option", "--colour red \"" + kFixture + "\"", 2, "unknown option"},
        {"not a view", "--view 52 \"" + kFixture + "\"", 2, "--view"},
        {"no file", "--view 10", 2, "one result file"},
        {"missing value", "\"" + kFixture + "\" --view", 2, "needs a value"},
        {"home-only with another view", "--home-only --view 10 \"" + kFixture + "\"", 2,
         "--home-only"},
        {"two files", "\"" + kFixture + "\" \"" + kFixture + "\"", 2, "one result file"},
        {"bad division", "--division J4 \"" + kFixture + "\"", 2, "bad value for --division"},
        {"value for a flag", "--home-only=yes \"" + kFixture + "\"", 2, "--home-only"},
        {"no runs", "--runs 0 \"" + kFixture + "\"", 2, "bad value for --runs"},
        {"too many runs", "--runs 100000001 \"" + kFixture + "\"", 2, "bad value for --runs"},
        {"runs not a whole number", "--runs 1e5 \"" + kFixture + "\"", 2, "--runs"},
        {"negative seed", "--seed -1 \"" + kFixture + "\"", 2, "bad value for --seed"},
        {"seed past 64 bits", "--seed 18446744073709551616 \"" + kFixture + "\"", 2,
         "bad value for --seed"},
        {"unknown zone letter", "--zones T1,X3 \"" + kFixture + "\"", 2, "bad value for --zones"},
        {"zone without places", "--zones T1,,B3 \"" + kFixture + "\"", 2, "--zones"},
        {"zone past the clubs", "--view 111 --zones T1,B6 \"" + kFixture + "\"", 2,
         "--zones B6: J1 has 5 clubs"},
        {"zone of every club", "--zones T5 \"" + kFixture + "\"", 2, "--zones T5: J1 has 5"},
        {"zone past J2's clubs",
         "--division J2 --zones T23 \"" + std::string(KICKTAB_TEST_DATA_DIR) +
             "/seasons/all-2025.KTG\"",
         2, "--zones T23: J2 has 20 clubs"},
        {"no picture file", "--png '' \"" + kFixture + "\"", 2, "bad value for --png"},
        {"width without a picture", "--view 120 --width 900 \"" + kFixture + "\"", 2,
         "need --png or --svg"},
        {"height without a picture", "--height 900 \"" + kFixture + "\"", 2, "need --png or --svg"},
        {"size of a grid's picture", "--png a.png --width 900 \"" + kFixture + "\"", 2,
         "chart view"},
        {"chart too narrow", "--view 120 --svg a.svg --width 199 \"" + kFixture + "\"", 2,
         "bad value for --width"},
        {"chart too tall", "--view 121 --png a.png --height 8001 \"" + kFixture + "\"", 2,
         "bad value for --height"},
        {"cell unit of a picture", "--png a.png --cell-unit 8 \"" + kFixture + "\"", 2,
         "--cell-unit"},
        {"matchday not a number", "--matchday abc \"" + kFixture + "\"", 2,
         "bad value for --matchday"},
        {"matchday 0", "--view 30 --matchday 0 \"" + kFixture + "\"", 2, "--matchday"},
        {"matchday past the last possible", "--matchday 1000 \"" + kFixture + "\"", 2,
         "--matchday"},
        {"encoding of a picture", "--svg a.svg --encoding cp932 \"" + kFixture + "\"", 2,
         "--encoding"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    const ToolRun missing = RunTool("\"" + kFixture + ".none\"");
    EXPECT_NE(missing.err.find("small_season.txt.none"), std::string::npos) << missing.err;
}

// A base club the division does not have, or none where view 40 needs one:
// a usage error that names the clubs there are, not a table about nobody.
TEST(KicktabTable, BaseClubOfTheDivision) {
    const std::string file = " \"" + kFixture + "\"";
    const struct {
        const char* args;
        const char* problem;
    } refused[] = {
        {"--view 40", "view 40 needs --base"},
        {"--view 40 --base Zulu", "no club Zulu in J1"},
        {"--view 120 --base Echo", "no club Echo in J1"},  // Echo plays in J2
        {"--view 121 --base Alph", "no club Alph in J1"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const ToolRun run = RunTool(c.args + file);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Alpha, "), std::string::npos) << run.err;
        for (const char* club : {"Bravo", "Charlie", "Delta", "東京"})
            EXPECT_NE(run.err.find(club), std::string::npos) << club << ": " << run.err;
        EXPECT_EQ(run.err.find("Echo,"), std::string::npos) << run.err;
    }
    for (const char* args : {"--view 40 --base 東京", "--view 120 --base Bravo",
                             "--division J2 --view 40 --base Echo"}) {
        SCOPED_TRACE(args);
        const ToolRun run = RunTool(args + file);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out, "");
    }
}

// --base takes a club's English name too, from the club-name table with the
// user's additions, in any case; the error lists the clubs in the language
// of the run.
TEST(KicktabTable, BaseClubByEnglishName) {
    const test::TempFolder home;
    std::filesystem::create_directories(home.path() / "config" / "Kicktab");
    std::ofstream(home.path() / "config" / "Kicktab" / "club-names-en.txt")
        << "東京\tTokyo\nBravo\tBlue Birds\n";
    // The user's folders are the test's own: nothing of the machine's user is read.
    const std::string env = "XDG_CONFIG_HOME=\"" + (home.path() / "config").string() +
                            "\" XDG_DATA_HOME=\"" + (home.path() / "data").string() + "\"";
    const std::string file = " \"" + kFixture + "\"";
    const ToolRun tokyo = RunTool("--lang ja --view 40 --base 東京" + file, "", env);
    const ToolRun bravo = RunTool("--lang ja --view 40 --base Bravo" + file, "", env);
    ASSERT_EQ(tokyo.status, 0) << tokyo.err;
    ASSERT_NE(tokyo.out, bravo.out);
    const struct {
        const char* base;
        const ToolRun& same;
    } accepted[] = {
        {"Tokyo", tokyo},          {"tOKYO", tokyo}, {"\"blue birds\"", bravo},
        {"\"BLUE BIRDS\"", bravo}, {"Bravo", bravo},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.base);
        const ToolRun run =
            RunTool(std::string("--lang ja --view 40 --base ") + c.base + file, "", env);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.same.out);
    }
    const struct {
        const char* args;
        std::vector<const char*> listed;
        std::vector<const char*> unlisted;
    } refused[] = {
        {"--lang ja --view 40 --base Tokio", {"Alpha, ", "東京", "Bravo"}, {"Tokyo", "Blue Birds"}},
        {"--lang en --view 40 --base Tokio", {"Alpha, ", "Tokyo", "Blue Birds"}, {"東京", "Bravo"}},
        // The English name of a club of another division names none of this one.
        {"--lang en --view 40 --base \"FC Tokyo\"", {"Blue Birds", "Charlie"}, {"FC東京"}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        const ToolRun run = RunTool(c.args + file, "", env);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("no club "), std::string::npos) << run.err;
        for (const char* club : c.listed) EXPECT_NE(run.err.find(club), std::string::npos) << club;
        for (const char* club : c.unlisted)
            EXPECT_EQ(run.err.find(club), std::string::npos) << club;
    }
}

// "-" reads the season from standard input, result text or a saved page alike.
TEST(KicktabTable, StandardInput) {
    const ToolRun fromFile = RunTool("--view 11 \"" + kFixture + "\"");
    const ToolRun fromInput = RunTool("--view 11 - <\"" + kFixture + "\"");
    EXPECT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, fromFile.out);
    const ToolRun empty = RunTool("- </dev/null");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "");
}

// A table that cannot be written is a failure, told with the system's reason.
TEST(KicktabTable, OutputThatCannotBeWritten) {
    const ToolRun run = RunTool("\"" + kFixture + "\"", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("standard output: " + std::string(std::strerror(ENOSPC))),
              std::string::npos)
        << run.err;
}

// --verbose says what the run rests on before anything else; the zones are
// the ones given, whatever the division.
TEST(KicktabTable, VerboseSettings) {
    const std::string file = " \"" + kFixture + "\"";
    const struct {
        const char* args;
        const char* said;
    } cases[] = {
        {"--verbose", "kicktab-table: runs 100000, seed 1, zones T1,T3,B2, as of matchday 3\n"},
        {"--verbose --view 110 --runs 500 --seed 9 --zones T2,B1 --matchday 2",
         "kicktab-table: runs 500, seed 9, zones T2,B1, as of matchday 2\n"},
        {"--verbose --division J2 --zones T1",
         "kicktab-table: runs 100000, seed 1, zones T1, as of matchday 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = RunTool(c.args + file);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, c.said);
        EXPECT_NE(run.out, "");
    }
}

// A long simulation shows how far it is on a terminal, and only there.
TEST(KicktabTable, ProgressOnATerminal) {
    const test::TempFolder folder;
    const std::string out = (folder.path() / "out.txt").string();
    const std::string typescript = (folder.path() / "typescript").string();
    const std::string tool = std::string("'") + KICKTAB_TABLE_EXE +
                             "' --view 110 --runs 1000000 '" + kFixture + "' >'" + out + "'";
    // script(1) gives the tool a terminal for standard error.
    const std::string command =
        "script -qec \"" + tool + "\" '" + typescript + "' </dev/null >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string shown = ReadAll(typescript);
    EXPECT_NE(shown.find("kicktab-table: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("%"), std::string::npos) << shown;
    EXPECT_EQ(Cells(ReadAll(out)).size(), 6u);

    const ToolRun piped = RunTool("--view 110 --runs 1000000 \"" + kFixture + "\"");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
}

TEST(KicktabTable, Help) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const ToolRun run = RunTool(flag);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("usage: kicktab-table"), std::string::npos);
        for (const char* option :
             {"--division", "--view", "--base", "--matchday", "--home-only", "--rui-disp",
              "--cell-unit", "--encoding", "--predictions", "--runs", "--seed", "--zones", "--png",
              "--svg", "--width", "--height", "--help", "--version", "FILE"})
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

// --list-views needs no FILE: a line per view, its number, item and menu.
TEST(KicktabTable, ListOfViews) {
    const ToolRun run = RunTool("--list-views");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), AllViews().size()) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ViewDef& v = AllViews()[i];
        EXPECT_EQ(lines[i], std::to_string(ViewNumber(v.Id)) + "\t" +
                                std::string(Text(v.MenuCaption)) + "\t" +
                                std::string(MenuGroupCaption(v.Group)));
    }
    EXPECT_NE(run.out.find("40\t基準チーム勝敗\tチーム別勝敗\n"), std::string::npos);
    EXPECT_NE(run.out.find("110\t順位予測\t結果表示\n"), std::string::npos);
}

TEST(KicktabTable, Version) {
    // Whatever else the command line holds.
    for (const char* args : {"--version", "--version --colour red"}) {
        SCOPED_TRACE(args);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, std::string("kicktab-table ") + kVersion + "\n");
        EXPECT_EQ(run.err, "");
    }
}

// Option syntax the command line accepts besides "--name value".
TEST(KicktabTable, ValueForms) {
    const struct {
        const char* args;
        const char* firstRow;
    } cases[] = {
        {"--view=30", "|前節|"},
        {"--view 52 --view 10", "順.Team"},  // the last one counts
        {"--rui-disp -1 --view 15", "順.Team|色|Gm数|勝点|01|02|03|04"},
        {"--division=J2", "順.Team"},
        // The ends of the ranges.
        {"--view 110 --runs 1 --seed 18446744073709551615", "第3節終了時点||勝点|試合|期待勝点"},
        {"--view 110 --runs=1 --seed=0", "第3節終了時点||勝点|試合|期待勝点"},
        // Empty zones are the league's, as in the settings file.
        {"--view 111 --zones ''",
         "第3節終了時点||試合|勝点|残り|最大勝点|最高-最低|優勝|M|3位以内"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = RunTool(std::string(c.args) + " \"" + kFixture + "\"");
        EXPECT_EQ(run.status, 0) << run.err;
        std::string first = run.out.substr(0, run.out.find('\r'));
        for (char& ch : first)
            if (ch == '\t') ch = '|';
        EXPECT_EQ(first.rfind(c.firstRow, 0), 0u) << first;
    }
}

}  // namespace
}  // namespace kicktab
