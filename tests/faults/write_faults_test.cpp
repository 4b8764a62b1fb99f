// Every file the program writes, written where it cannot be: no folder, a
// folder in the file's place, a disk that fills half-way, a rename refused.
// The user must get a message, the previous file must stay whole and the
// work file must keep a paste that has not reached its season file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <set>
#include <string>

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/import.h"
#include "data/season_files.h"
#include "data/settings.h"
#include "prediction/prediction_file.h"
#include "session/copy_capture.h"
#include "session/result_files.h"
#include "session/startup.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"
#include "tests/support/season_save.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

// Content of a file already in place; after a failed write the target must still read exactly
// this.
constexpr std::string_view kOld = "old content\r\n";
// Work file content standing for a paste not yet moved to its season file.
constexpr std::string_view kPaste = "2026\tJ1\tpasted\r\n";

// File names directly in the folder, compared before and after a write to spot files left behind.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Reads with a 1 GiB bound; a failed read returns a text no test expects, so it cannot pass for a
// file's content.
std::string Content(const fs::path& file) {
    std::string text;
    return ReadWholeFile(file, text, 1u << 30).Ok() ? text : "<unreadable>";
}

// One writer of the program: the file it writes in `folder`, and the write.
struct Writer {
    // fileName is what the writer creates in the folder; write returns true only when the writer
    // reports success through the sink.
    const char* name;
    std::string fileName;
    const char* message;  // the message box text begins with it
    std::function<bool(const fs::path& folder, const WriteFault*, MessageSink*)> write;
    // Without its folder a copy fails on its source, before any write.
    const char* messageWithoutFolder = nullptr;
};

// A state naming season 2026 and its season file, for the writers that work on a MainState.
MainState StateWith(MessageSink* m) {
    MainState s;
    s.Messages = m;
    s.Data.Season = "2026";
    s.DataFileName = SeasonFileName("2026");
    return s;
}

// One fixed stamp, so the prediction file name in the list matches the name the save produces.
const FileStamp kStamp{3, 15, 14, 35};

// Six writers, each with the file it writes, the message a failure must begin with, and the write
// itself.
std::vector<Writer> Writers() {
    return {
        {"settings", kSettingsFileName, "OPEN不可",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             Settings s;
             s.StartView = 30;
             return Report(m, WriteSettings(folder / kSettingsFileName, s, f));
         }},
        {"work file", std::string(kWorkFileName), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             // The work file receives kPaste, the same bytes other tests expect it to keep.
             return Report(m, WriteWorkFile(folder, kPaste, f));
         }},
        {"season file", SeasonFileName("2026"), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             // The paste is in the work file when the import moves it.
             if (fs::is_directory(folder)) WriteWholeFile(folder / kWorkFileName, kPaste);
             std::string saved;
             // Only a move of the paste into the season file counts as success.
             return test::SaveSeason(folder, "2026", &saved, m, f) == test::SeasonSave::Moved;
         }},
        {"prediction file", PredictionFileName("J1", "2026", kStamp), "予想ファイル　OPEN不可",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             SimuState simu;
             SeasonData data;
             data.Season = "2026";
             data.Category = "J1";
             // A result of 0 from SaveShown counts as success here.
             return test::SaveShown(simu, data, folder, kStamp, m, f) == 0;
         }},
        {"dated copy", DatedCopyName("2026", "20260315"), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             MainState s = StateWith(m);
             // A dated copy copies the season file, so that source is put in place first; without
             // the folder the copy fails on the source, hence its own message.
             if (fs::is_directory(folder)) WriteWholeFile(folder / s.DataFileName, kPaste);
             return SaveDatedCopy(s, folder, "20260315", f);
         },
         "INP-OPEN出来ません"},
        {"capture", CapturePath("/", "20260315_52500").filename().string(), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             MainState s = StateWith(m);
             // The capture writes the given bytes to a path built from the folder and a fixed
             // stamp.
             return SaveCapture(s, CapturePath(folder, "20260315_52500"), "\xFF\xD8 jpeg \xFF\xD9",
                                f);
         }},
    };
}

void ExpectOneMessage(const test::RecordingMessages& m, const Writer& w, const char* message) {
    ASSERT_EQ(m.shown.size(), 1u) << w.name;
    // rfind at position 0 tests that the message begins with the expected text, so writers may add
    // detail after it.
    EXPECT_EQ(m.shown[0].first.rfind(message, 0), 0u) << w.name << ": " << m.shown[0].first;
    EXPECT_FALSE(m.shown[0].second.empty()) << w.name << ": the caption names the file";
}

TEST(WriteFaults, EveryWriterSucceedsInAWritableFolder) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        test::RecordingMessages m;
        // A null fault means no failure is forced.
        EXPECT_TRUE(w.write(dir.path(), nullptr, &m)) << w.name;
        EXPECT_TRUE(m.shown.empty()) << w.name;
        EXPECT_TRUE(fs::is_regular_file(dir.path() / w.fileName)) << w.name;
    }
}

TEST(WriteFaults, MissingFolderGivesAMessageAndCreatesNothing) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        const fs::path missing = dir.path() / "gone";
        test::RecordingMessages m;
        EXPECT_FALSE(w.write(missing, nullptr, &m)) << w.name;
        ExpectOneMessage(m, w, w.messageWithoutFolder ? w.messageWithoutFolder : w.message);
        // A failed write creates neither the missing folder nor anything in its parent.
        EXPECT_FALSE(fs::exists(missing)) << w.name;
        EXPECT_TRUE(Names(dir.path()).empty()) << w.name;
    }
}

TEST(WriteFaults, FolderInTheFilesPlaceStaysAndIsReported) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        const fs::path target = dir.path() / w.fileName;
        // A directory takes the file's name, holding a file of its own that must survive.
        fs::create_directory(target);
        ASSERT_TRUE(WriteWholeFile(target / "inside.txt", kOld).Ok());
        test::RecordingMessages m;
        EXPECT_FALSE(w.write(dir.path(), nullptr, &m)) << w.name;
        ASSERT_FALSE(m.shown.empty()) << w.name;
        EXPECT_TRUE(fs::is_directory(target)) << w.name;
        EXPECT_EQ(Content(target / "inside.txt"), kOld) << w.name;
    }
}

TEST(WriteFaults, FailedWriteKeepsThePreviousFileWhole) {
    const struct {
        const char* what;
        WriteFault fault;
    } faults[] = {
        {"nothing written", {0, false}},
        {"half-way", {5, false}},
        {"rename refused", {WriteFault{}.failAfterBytes, true}},
    };
    for (const Writer& w : Writers()) {
        for (const auto& f : faults) {
            test::TempFolder dir;
            const fs::path target = dir.path() / w.fileName;
            // A previous file at the target, whose content every failure must leave intact.
            ASSERT_TRUE(WriteWholeFile(target, kOld).Ok());
            const std::set<std::string> before = Names(dir.path());
            test::RecordingMessages m;
            EXPECT_FALSE(w.write(dir.path(), &f.fault, &m)) << w.name << ", " << f.what;
            ExpectOneMessage(m, w, w.message);
            EXPECT_EQ(Content(target), kOld) << w.name << ", " << f.what;
            // No temporary file left behind; the writer's own source (the
            // work file, the result file in use) may have been put there.
            std::set<std::string> after = Names(dir.path());
            std::set<std::string> expected = before;
            // The work file and season file may be placed by the write lambdas themselves, so they
            // are dropped from both sets unless they are the writer's target; e.g. for the dated
            // copy the season file is ignored but the copy's name is still compared.
            for (const std::string& source : {std::string(kWorkFileName), SeasonFileName("2026")}) {
                if (source == w.fileName) continue;
                after.erase(source);
                expected.erase(source);
            }
            EXPECT_EQ(after, expected) << w.name << ", " << f.what;
        }
    }
}

mode_t ModeOf(const fs::path& file) {
    struct stat st {};
    // Permission bits including setuid, setgid and sticky; 0 when stat fails, which never equals a
    // mode under test.
    return ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(WriteFaults, ReadOnlyFileIsKeptWithItsModeAndReported) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        const fs::path target = dir.path() / w.fileName;
        ASSERT_TRUE(WriteWholeFile(target, kOld).Ok());
        ::chmod(target.c_str(), 0444);
        // The user's own folder and file: only the file's mode forbids the write.
        test::GiveToRunner(dir.path());
        test::GiveToRunner(target);
        // 0: refused with the writer's message; 1: written; 2: another message.
        const int outcome = test::RunUnprivileged([&] {
            test::RecordingMessages m;
            if (w.write(dir.path(), nullptr, &m)) return 1;
            return m.shown.size() == 1 && m.shown[0].first.rfind(w.message, 0) == 0 ? 0 : 2;
        });
        EXPECT_EQ(outcome, 0) << w.name;
        EXPECT_EQ(Content(target), kOld) << w.name;
        // The mode is not widened to allow the write.
        EXPECT_EQ(ModeOf(target), 0444u) << w.name;
    }
}

// Each mode is set on an existing file, which a successful write then replaces.
TEST(WriteFaults, ReplacedFileKeepsItsPermissionBits) {
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        test::TempFolder dir;
        const fs::path target = dir.path() / kSettingsFileName;
        ASSERT_TRUE(WriteWholeFile(target, kOld).Ok());
        ::chmod(target.c_str(), mode);
        // The replacing write must carry the old mode over, not use the process default.
        EXPECT_TRUE(WriteWholeFile(target, "new\r\n").Ok());
        EXPECT_EQ(Content(target), "new\r\n");
        EXPECT_EQ(ModeOf(target), mode);
    }
}

TEST(WriteFaults, FailedSeasonFileKeepsThePasteInTheWorkFile) {
    // The write fails after 5 bytes of the season file.
    const WriteFault halfWay{5, false};
    test::TempFolder dir;
    ASSERT_TRUE(WriteWholeFile(dir.path() / kWorkFileName, kPaste).Ok());
    test::RecordingMessages m;
    std::string saved = "unchanged";
    EXPECT_EQ(test::SaveSeason(dir.path(), "2026", &saved, &m, &halfWay), test::SeasonSave::Failed);
    // A failed save leaves the saved name untouched.
    EXPECT_EQ(saved, "unchanged");
    EXPECT_EQ(Content(dir.path() / kWorkFileName), kPaste);
    // No partial season file is left.
    EXPECT_FALSE(fs::exists(dir.path() / SeasonFileName("2026")));

    // The next import that succeeds moves the kept paste.
    m.shown.clear();
    // With no fault the next save moves the kept paste.
    EXPECT_EQ(test::SaveSeason(dir.path(), "2026", &saved, &m), test::SeasonSave::Moved);
    EXPECT_EQ(saved, SeasonFileName("2026"));
    EXPECT_EQ(Content(dir.path() / saved), kPaste);
    // The work file stays, emptied, once its paste has reached the season file.
    EXPECT_EQ(Content(dir.path() / kWorkFileName), "");
    EXPECT_TRUE(m.shown.empty());
}

TEST(WriteFaults, FailedPasteKeepsTheSeasonShownAndTheEarlierPaste) {
    test::TempFolder dir;
    // The season file is stored in cp932, as the import reads it.
    const std::string season =
        Utf8ToCp932("2026\tJ1\t第1節\t26/03/01(土)\t19:00\tA\t2-1\tB\tx\t1\r\n");
    ASSERT_TRUE(WriteWholeFile(dir.path() / SeasonFileName("2026"), season).Ok());
    // A paste of another division that is still waiting for its import.
    ASSERT_TRUE(WriteWholeFile(dir.path() / kWorkFileName, kPaste).Ok());
    test::RecordingMessages m;
    MainState s = StateWith(&m);
    // The season is read and imported first, so clubs A and B are what is shown.
    ASSERT_TRUE(Report(&m, ReadResultFile(s.Data, dir.path().string(), s.DataFileName)));
    ASSERT_TRUE(Report(&m, ImportResultText(s.Data, "J1", nullptr)));

    const WriteFault halfWay{5, false};
    // The paste's write to the work file fails half-way and is reported as such.
    EXPECT_EQ(PasteResultText(s, dir.path(), u"2026\tJ1\t第1節\t26/03/01\t19:00\tC\t0-0\tD\r\n",
                              &halfWay),
              PasteOutcome::WorkFileFailed);
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].first.rfind("書込み出来ません", 0), 0u);
    // The clubs shown are still the season's A and B, not the pasted C and D.
    ASSERT_EQ(s.Data.TeamL.size(), 2u);
    EXPECT_EQ(s.Data.TeamL[0]->Name, "A");
    // The earlier paste is not overwritten by the failed one.
    EXPECT_EQ(Content(dir.path() / kWorkFileName), kPaste);
    EXPECT_EQ(Content(dir.path() / SeasonFileName("2026")), season);
}

TEST(WriteFaults, UnreadableWorkFileIsNotReplaced) {
    test::TempFolder dir;
    // A directory in the work file's place cannot be read as the paste.
    fs::create_directory(dir.path() / kWorkFileName);
    test::RecordingMessages m;
    EXPECT_EQ(test::SaveSeason(dir.path(), "2026", nullptr, &m), test::SeasonSave::Failed);
    ASSERT_EQ(m.shown.size(), 1u);
    // The save fails on reading its source, so the message is the open failure, not a write
    // failure.
    EXPECT_EQ(m.shown[0].first, "INP-OPEN出来ません");
    // The directory is left in place and no season file is made.
    EXPECT_TRUE(fs::is_directory(dir.path() / kWorkFileName));
    EXPECT_FALSE(fs::exists(dir.path() / SeasonFileName("2026")));
}

}  // namespace
}  // namespace kicktab
