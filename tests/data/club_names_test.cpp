// The files of the clubs' English names: their lines, where they are found
// and which wins, and the shipped file against every club of the real seasons.
#include "data/club_names.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/real_season.h"
#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

// Two levels above the test data folder, where the shipped translations file and the season
// folders used below are found; it depends on the build defining KICKTAB_TEST_DATA_DIR.
const fs::path kSourceDir = fs::path(KICKTAB_TEST_DATA_DIR) / ".." / "..";

// Collects the line numbers of the problems in the order ReadClubNames returned them, and checks
// that each is a bad club-name line reported against the "names.txt" path the test passes in, so
// comparing with badLines also checks the order.
std::vector<int32_t> BadLines(const std::vector<Status>& problems) {
    std::vector<int32_t> lines;
    for (const Status& p : problems) {
        EXPECT_EQ(p.Code(), StatusCode::ClubNameLineBad);
        EXPECT_EQ(p.Path(), "names.txt");
        lines.push_back(p.Line());
    }
    return lines;
}

TEST(ReadClubNames, LinesCommentsAndBadLinesByNumber) {
    struct Case {
        const char* what;
        std::string text;
        ClubNameTable names;
        std::vector<int32_t> badLines;
    };
    const Case cases[] = {
        {"pairs, CR LF, blanks around either side",
         "鹿島\tKashima\r\n 浦和 \t Urawa \n",
         {{"鹿島", "Kashima"}, {"浦和", "Urawa"}},
         {}},
        {"comments, blank lines, no last line feed",
         "# clubs\n\n   \n  # 柏\tno\n柏\tKashiwa",
         {{"柏", "Kashiwa"}},
         {}},
        {"a byte-order mark before the first name",
         "\xEF\xBB\xBF鹿島\tKashima\n",
         {{"鹿島", "Kashima"}},
         {}},
        {"the later line for a club wins",
         "鹿島\tKashima\n鹿島\tAntlers\n",
         {{"鹿島", "Antlers"}},
         {}},
        {"bad lines are left out, the rest still counts",
         "鹿島 Kashima\n浦和\tUrawa\n\tNobody\n柏\t\n横浜FM\tYokohama\tFM\n川崎F\tKawasaki F\n",
         {{"浦和", "Urawa"}, {"川崎F", "Kawasaki F"}},
         {1, 3, 4, 5}},
        {"a name in code page 932 is no UTF-8",
         "\x8E\xAD\x93\x87\tKashima\n浦和\tUrawa\n",
         {{"浦和", "Urawa"}},
         {1}},
        {"a cut UTF-8 character", "\xE9\xB9\tKashima\n", {}, {1}},
    };
    // A fresh table for each case, so entries from one case cannot carry into the next comparison.
    for (const Case& c : cases) {
        ClubNameTable names;
        const auto problems = ReadClubNames(c.text, "names.txt", names);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(BadLines(problems), c.badLines) << c.what;
    }
}

// Creates any missing parent folders first, because WriteWholeFile fails on a missing folder. In a
// void helper a failed ASSERT returns only from the helper, so the test goes on and fails on the
// missing names later.
void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WriteWholeFile(file, text).Ok()) << file;
}

// Each of three places gets its own file, and later files override earlier ones entry by entry.
// Urawa from the shipped file gives way to "Urawa Reds" from the program folder, and Kashiwa gives
// way to Reysol from the config folder. Kashima is left as shipped, and Tochigi City comes only
// from the program folder.
TEST(EnglishClubNameFiles, ShippedThenProgramFolderThenConfigEachOverriding) {
    test::TempFolder dir;
    const fs::path exe = dir.path() / "bin";
    const fs::path shipped = dir.path() / "share" / "kicktab" / kEnglishClubNamesFile;
    const fs::path program = dir.path() / "program";
    const fs::path config = dir.path() / "config";
    fs::create_directories(exe);
    Write(shipped, "鹿島\tKashima\n浦和\tUrawa\n柏\tKashiwa\n");
    Write(program / kEnglishClubNamesFile, "浦和\tUrawa Reds\n栃木C\tTochigi City\n");
    Write(config / "Kicktab" / kEnglishClubNamesFile, "柏\tReysol\nbad line\n");

    // No system data folders and an empty home are given, so the shipped file is found through
    // bin's parent under share/kicktab; that path goes through "..", which is why it is compared
    // after lexically_normal.
    const auto files = EnglishClubNameFiles(exe, {}, program, config.string(), "");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], shipped.lexically_normal());
    EXPECT_EQ(files[1], program / kEnglishClubNamesFile);
    EXPECT_EQ(files[2], config / "Kicktab" / kEnglishClubNamesFile);

    ClubNameTable names;
    const auto problems = LoadClubNames(files, names);
    const ClubNameTable expected = {
        {"鹿島", "Kashima"}, {"浦和", "Urawa Reds"}, {"柏", "Reysol"}, {"栃木C", "Tochigi City"}};
    EXPECT_EQ(names, expected);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Path(), files[2].string());
    EXPECT_EQ(problems[0].Line(), 2);
}

// With no shipped file near bin and no program folder, the system data folder that holds the file
// is used ("none" holds nothing). With the config folder empty, the home folder's .config/Kicktab
// is tried. When nothing is given at all, the list is empty.
TEST(EnglishClubNameFiles, SystemDataFolderWhenNoneBesideTheExecutableAndHomeConfig) {
    test::TempFolder dir;
    const fs::path usrShare = dir.path() / "usr" / "share";
    const fs::path home = dir.path() / "home";
    Write(usrShare / "kicktab" / kEnglishClubNamesFile, "鹿島\tKashima\n");
    Write(home / ".config" / "Kicktab" / kEnglishClubNamesFile, "柏\tKashiwa\n");
    const auto files = EnglishClubNameFiles(dir.path() / "bin", {dir.path() / "none", usrShare},
                                            dir.path() / "no-program-folder", "", home.string());
    const std::vector<fs::path> expected = {usrShare / "kicktab" / kEnglishClubNamesFile,
                                            home / ".config" / "Kicktab" / kEnglishClubNamesFile};
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(EnglishClubNameFiles(dir.path() / "bin", {}, {}, "", "").empty());
}

// Loads the shipped translations file, then imports every .KTG file of the bench data and season
// fixture folders for each of the three divisions, and requires an entry for every club name
// found.
TEST(ShippedClubNames, EveryClubOfTheRealSeasonsHasAnEnglishName) {
    ClubNameTable names;
    const fs::path shipped = kSourceDir / "translations" / kEnglishClubNamesFile;
    const auto problems = LoadClubNames({shipped}, names);
    // Any bad line in the shipped file fails the test, with its path and line number.
    for (const Status& p : problems) ADD_FAILURE() << p.Path() << ":" << p.Line();

    std::set<std::string> seasons;
    for (const fs::path& folder :
         {kSourceDir / "bench" / "data", kSourceDir / "tests" / "fixtures" / "seasons"})
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".KTG") seasons.insert(entry.path().string());
    ASSERT_FALSE(seasons.empty());
    std::set<std::string> clubs;
    for (const std::string& file : seasons) {
        for (const char* division : {"J1", "J2", "J3"}) {
            SeasonData data;
            // A file that lacks a division is skipped for that division instead of failing the
            // test.
            if (!test::ImportSeasonFile(data, file, division)) continue;
            for (const auto& team : data.TeamL) clubs.insert(team->Name);
        }
    }
    // Guards against the imports quietly finding too few clubs, which would make the name check
    // below prove little.
    EXPECT_GE(clubs.size(), 60u) << "the three divisions of nine seasons";
    for (const std::string& club : clubs) {
        const auto it = names.find(club);
        if (it == names.end()) {
            ADD_FAILURE() << club << " has no English name";
            continue;
        }
        // An English name is ASCII: a Japanese character left in it would show in English.
        for (const char c : it->second) EXPECT_GE(c, ' ') << club << ": " << it->second;
        // The two checks bound each byte to printable ASCII. The first rejects control characters,
        // and also high bytes where char is signed. The cast to unsigned char lets the second
        // catch any byte above 0x7E where char is unsigned.
        for (const char c : it->second) EXPECT_LE(static_cast<unsigned char>(c), 0x7E) << club;
    }
}

}  // namespace
}  // namespace kicktab
