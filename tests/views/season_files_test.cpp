// The work file and the season file: moving a paste, and what a failure or
// a hostile season text must not do.
#include "data/season_files.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"
#include "tests/support/season_save.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Counts only the entries directly in the folder, so a stray temporary file shows up in the count.
int FilesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(SaveSeasonFile, MovesTheWorkFileAndEmptiesIt) {
    TempFolder folder;
    test::RecordingMessages messages;
    // The paste is written to the work file first; the test stops if that write is not reported as
    // working.
    ASSERT_TRUE(Report(&messages, WriteWorkFile(folder.Program(), "line\r\n")));
    std::string name;
    // A season of 2024 names the target 2024KT.KTG; on success the paste moves there and the work
    // file stays, emptied.
    EXPECT_EQ(test::SaveSeason(folder.Program(), "2024", &name, &messages),
              test::SeasonSave::Moved);
    EXPECT_EQ(name, "2024KT.KTG");
    EXPECT_EQ(ReadBytes(folder.Program() / "2024KT.KTG"), "line\r\n");
    EXPECT_EQ(ReadBytes(folder.Program() / "KicktabWORK.KTG"), "");
    // A successful move shows no message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SaveSeasonFile, EmptyOrMissingWorkFileChangesNothing) {
    TempFolder folder;
    std::string name = "unchanged";
    // Missing: created empty.
    EXPECT_EQ(test::SaveSeason(folder.Program(), "2024", &name, nullptr),
              test::SeasonSave::Nothing);
    // The first call finds no work file and leaves an empty one in its place.
    EXPECT_TRUE(std::filesystem::exists(folder.Program() / "KicktabWORK.KTG"));
    // Empty: left as it is.
    EXPECT_EQ(test::SaveSeason(folder.Program(), "2024", &name, nullptr),
              test::SeasonSave::Nothing);
    // With nothing to move, the name argument is not touched.
    EXPECT_EQ(name, "unchanged");
    // Only the work file exists afterwards; no season file was created.
    EXPECT_EQ(FilesIn(folder.Program()), 1);
}

TEST(SaveSeasonFile, FailedWriteKeepsThePasteAndTheOldSeasonFile) {
    TempFolder folder;
    test::RecordingMessages messages;
    WriteBytes(folder.Program() / "2024KT.KTG", "old season");
    WriteBytes(folder.Program() / "KicktabWORK.KTG", "new paste");
    // A write fault is injected into the season file write.
    const WriteFault fault{3, false};
    std::string name;
    EXPECT_EQ(test::SaveSeason(folder.Program(), "2024", &name, &messages, &fault),
              test::SeasonSave::Failed);
    // The failed save leaves both files as they were, so the paste can still be moved later.
    EXPECT_EQ(ReadBytes(folder.Program() / "2024KT.KTG"), "old season");
    EXPECT_EQ(ReadBytes(folder.Program() / "KicktabWORK.KTG"), "new paste");
    // On failure the name comes back empty.
    EXPECT_EQ(name, "");
    EXPECT_EQ(FilesIn(folder.Program()), 2);  // no temporary file left behind
    ASSERT_EQ(messages.shown.size(), 1u);
    // The single message shown carries the season file's full path.
    EXPECT_EQ(messages.shown[0].second, (folder.Program() / "2024KT.KTG").string());

    // The next import that works moves the same paste.
    EXPECT_EQ(test::SaveSeason(folder.Program(), "2024", &name, &messages),
              test::SeasonSave::Moved);
    EXPECT_EQ(ReadBytes(folder.Program() / "2024KT.KTG"), "new paste");
}

// Path characters are replaced by '_', as the cases show: '../x' becomes '___x' and 'a\b:c'
// becomes 'a_b_c', while the dot inside '2016.17' stays.
TEST(SeasonFileName, StaysInTheFolderAndKeepsDoubleByteCharacters) {
    struct Case {
        const char* season;  // UTF-8
        const char* name;    // UTF-8
    };
    for (const Case& c : {Case{"2024", "2024KT.KTG"}, Case{"2016.17", "2016.17KT.KTG"},
                          Case{"../x", "___xKT.KTG"}, Case{"a\\b:c", "a_b_cKT.KTG"},
                          // 表 and ソ end in the byte 0x5C, which is no separator there.
                          Case{"表ソ", "表ソKT.KTG"}}) {
        SCOPED_TRACE(c.season);
        EXPECT_EQ(SeasonFileName(c.season), c.name);
    }
}

// 表 ends in the byte 0x5C in code page 932, yet the file lands under the full season name rather
// than being split at that byte.
TEST(SaveSeasonFile, SeasonWithDoubleByteBackslashLandsUnderItsOwnName) {
    TempFolder folder;
    WriteBytes(folder.Program() / "KicktabWORK.KTG", "text");
    std::string name;
    ASSERT_EQ(test::SaveSeason(folder.Program(), "2024表", &name, nullptr),
              test::SeasonSave::Moved);
    EXPECT_EQ(ReadBytes(folder.Program() / "2024表KT.KTG"), "text");
}

}  // namespace
}  // namespace kicktab
