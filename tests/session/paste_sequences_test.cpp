// A paste that finds no game of the chosen division stays in the work file
// and nowhere else: whatever the user does next (another division, another
// file, a restart), the season file already in use keeps its bytes and is
// shown again. And a paste with LF-only line ends is stored with CR LF.
#include <gtest/gtest.h>

#include "data/cp932.h"
#include "data/season_files.h"
#include "session/result_files.h"
#include "session/startup.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

using test::ReadBytes;
using test::WriteBytes;

const std::filesystem::path kSamples = KICKTAB_SAMPLES_DIR;

// A program folder whose settings name the real J1 2025 season file.
struct Season {
    test::TempFolder folder;
    test::RecordingMessages messages;
    test::FixedWidthMeasure measure;
    MainState s;
    std::string seasonBytes = ReadBytes(kSamples / "j1-2025.KTG");

    Season() {
        WriteBytes(Path() / "2025KT.KTG", seasonBytes);
        test::WriteSettingsLines(Path(), {"FILE=2025KT.KTG", "Categ=0"});
        Start();
    }
    std::filesystem::path Path() const { return folder.Program(); }

    // A fresh program start on the same folder.
    void Start() {
        MainState fresh;
        s = std::move(fresh);
        s.Messages = &messages;
        s.Measure = &measure;
        EXPECT_TRUE(StartUp(s, Path()));
    }
    // The J1 2025 season is what the grid shows and what the file holds.
    void ExpectSeasonKeptAndShown(const char* step) {
        EXPECT_EQ(ReadBytes(Path() / "2025KT.KTG"), seasonBytes) << step;
        EXPECT_EQ(s.DataFileName, "2025KT.KTG") << step;
        EXPECT_EQ(s.Data.TeamL.size(), 20u) << step;
        EXPECT_EQ(s.Panes[0].Grid.Cell(0, 1), "01 鹿島") << step;
    }
};

// The J2 games of 2025 as the clipboard would hold them.
std::u16string J2Paste() {
    const std::string all = Cp932ToUtf8(ReadBytes(kSamples / "all-2025.KTG"));
    std::string j2;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        const std::string line =
            all.substr(start, end == std::string::npos ? end : end - start + 1);
        if (line.find("\tJ2\t") != std::string::npos) j2 += line;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return Cp932ToUtf16(Utf8ToCp932(j2));
}

TEST(PasteWithoutGames, GarbageThenAnotherDivisionKeepsTheSeasonFile) {
    Season t;
    const std::u16string garbage = u"登録がゼロ件です。\r\nこれは表ではありません\r\n";
    EXPECT_EQ(PasteResultText(t.s, t.Path(), garbage), PasteOutcome::NoGames);
    // The work file keeps the paste so that the user can look at it.
    EXPECT_EQ(ReadBytes(t.Path() / "KicktabWORK.KTG"), PastedTextToCp932(garbage));
    ChangeDivision(t.s, t.Path(), 1);
    ChangeDivision(t.s, t.Path(), 0);
    t.ExpectSeasonKeptAndShown("after J2 and J1");
    EXPECT_FALSE(ReadBytes(t.Path() / "KicktabWORK.KTG").empty());
}

TEST(PasteWithoutGames, OtherDivisionsTableThenDivisionChangesKeepsTheSeasonFile) {
    Season t;
    // J1 is chosen; the J2 table finds no game.
    EXPECT_EQ(PasteResultText(t.s, t.Path(), J2Paste()), PasteOutcome::NoGames);
    ChangeDivision(t.s, t.Path(), 1);  // the J1 file has no J2 game
    ChangeDivision(t.s, t.Path(), 0);
    t.ExpectSeasonKeptAndShown("after J2 and J1");
    EXPECT_FALSE(std::filesystem::exists(t.Path() / "2025KT.KTG.tmp"));
}

TEST(PasteWithoutGames, GarbageThenRestartKeepsTheSeasonFile) {
    Season t;
    EXPECT_EQ(PasteResultText(t.s, t.Path(), u"登録がゼロ件です。"), PasteOutcome::NoGames);
    EXPECT_TRUE(WriteSettingsAtClose(t.s, t.Path()));
    t.Start();
    t.ExpectSeasonKeptAndShown("after a restart");
}

TEST(PasteWithoutGames, OpeningAFileLeavesTheWorkFileAlone) {
    Season t;
    EXPECT_EQ(PasteResultText(t.s, t.Path(), u"登録がゼロ件です。"), PasteOutcome::NoGames);
    EXPECT_TRUE(OpenResultFile(t.s, t.Path(), "2025KT.KTG"));
    t.ExpectSeasonKeptAndShown("after opening the season file");
    EXPECT_FALSE(ReadBytes(t.Path() / "KicktabWORK.KTG").empty());
}

TEST(PasteLineEnds, LfOnlyPasteIsStoredWithCrLf) {
    test::TempFolder folder;
    MainState s;
    const std::string original = ReadBytes(kSamples / "j1-2025.KTG");  // CR LF
    std::u16string lfOnly;
    for (char16_t c : Cp932ToUtf16(original))
        if (c != u'\r') lfOnly += c;
    ASSERT_EQ(PasteResultText(s, folder.Program(), lfOnly), PasteOutcome::Imported);
    EXPECT_EQ(ReadBytes(folder.Program() / s.DataFileName), original);

    // CR LF stays CR LF; a lone CR is left as it is.
    test::TempFolder other;
    MainState t;
    ASSERT_EQ(PasteResultText(t, other.Program(), Cp932ToUtf16(original)), PasteOutcome::Imported);
    EXPECT_EQ(ReadBytes(other.Program() / t.DataFileName), original);
}

}  // namespace
}  // namespace kicktab
