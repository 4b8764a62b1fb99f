// Every file the program writes, written where it cannot be: no folder, a
// folder in the file's place, a disk that fills half-way, a rename refused.
// The user must get a message, the previous file must stay whole and the
// work file must keep a paste that has not reached its season file.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "data/file_io.h"
#include "data/prediction/prediction_file.h"
#include "data/season_files.h"
#include "data/settings.h"
#include "tests/data/temp_folder.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOld = "old content\r\n";
constexpr std::string_view kPaste = "2026\tJ1\tpasted\r\n";

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string Content(const fs::path& file) {
    std::string text;
    return ReadWholeFile(file, text).empty() ? text : "<unreadable>";
}

// One writer of the program: the file it writes in `folder`, and the write.
struct Writer {
    const char* name;
    std::string fileName;
    const char* message;  // the message box text begins with it
    std::function<bool(const fs::path& folder, const WriteFault*, MessageSink*)> write;
};

const FileStamp kStamp{3, 15, 14, 35};

std::vector<Writer> Writers() {
    return {
        {"settings", kSettingsFileName, "OPEN不可",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             Settings s;
             s.SW = 30;
             return WriteSettings(folder / kSettingsFileName, s, m, f);
         }},
        {"work file", std::string(kWorkFileName), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             return WriteWorkFile(folder, kPaste, m, f);
         }},
        {"season file", SeasonFileName("2026"), "書込み出来ません",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             // The paste is in the work file when the import moves it.
             if (fs::is_directory(folder)) WriteWholeFile(folder / kWorkFileName, kPaste);
             std::string saved;
             return SaveSeasonFile(folder, "2026", &saved, m, f) == SeasonSave::Moved;
         }},
        {"prediction file", PredictionFileName("J1", "2026", kStamp), "予想ファイル　OPEN不可",
         [](const fs::path& folder, const WriteFault* f, MessageSink* m) {
             SimuState simu;
             SeasonData data;
             data.Season = "2026";
             data.Category = "J1";
             return SavePredictions(simu, data, folder, kStamp, m, f) == 0;
         }},
    };
}

void ExpectOneMessage(const test::RecordingMessages& m, const Writer& w) {
    ASSERT_EQ(m.shown.size(), 1u) << w.name;
    EXPECT_EQ(m.shown[0].first.rfind(w.message, 0), 0u)
        << w.name << ": " << m.shown[0].first;
    EXPECT_FALSE(m.shown[0].second.empty()) << w.name << ": the caption names the file";
}

TEST(WriteFaults, EveryWriterSucceedsInAWritableFolder) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        test::RecordingMessages m;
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
        ExpectOneMessage(m, w);
        EXPECT_FALSE(fs::exists(missing)) << w.name;
        EXPECT_TRUE(Names(dir.path()).empty()) << w.name;
    }
}

TEST(WriteFaults, FolderInTheFilesPlaceStaysAndIsReported) {
    for (const Writer& w : Writers()) {
        test::TempFolder dir;
        const fs::path target = dir.path() / w.fileName;
        fs::create_directory(target);
        ASSERT_EQ(WriteWholeFile(target / "inside.txt", kOld), "");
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
            ASSERT_EQ(WriteWholeFile(target, kOld), "");
            const std::set<std::string> before = Names(dir.path());
            test::RecordingMessages m;
            EXPECT_FALSE(w.write(dir.path(), &f.fault, &m)) << w.name << ", " << f.what;
            ExpectOneMessage(m, w);
            EXPECT_EQ(Content(target), kOld) << w.name << ", " << f.what;
            // No temporary file left behind (the season file's work file was
            // there before the write, so it is the only other name allowed).
            std::set<std::string> after = Names(dir.path());
            after.erase(std::string(kWorkFileName));
            std::set<std::string> expected = before;
            expected.erase(std::string(kWorkFileName));
            EXPECT_EQ(after, expected) << w.name << ", " << f.what;
        }
    }
}

TEST(WriteFaults, FailedSeasonFileKeepsThePasteInTheWorkFile) {
    const WriteFault halfWay{5, false};
    test::TempFolder dir;
    ASSERT_EQ(WriteWholeFile(dir.path() / kWorkFileName, kPaste), "");
    test::RecordingMessages m;
    std::string saved = "unchanged";
    EXPECT_EQ(SaveSeasonFile(dir.path(), "2026", &saved, &m, &halfWay), SeasonSave::Failed);
    EXPECT_EQ(saved, "unchanged");
    EXPECT_EQ(Content(dir.path() / kWorkFileName), kPaste);
    EXPECT_FALSE(fs::exists(dir.path() / SeasonFileName("2026")));

    // The next import that succeeds moves the kept paste.
    m.shown.clear();
    EXPECT_EQ(SaveSeasonFile(dir.path(), "2026", &saved, &m), SeasonSave::Moved);
    EXPECT_EQ(saved, SeasonFileName("2026"));
    EXPECT_EQ(Content(dir.path() / saved), kPaste);
    EXPECT_EQ(Content(dir.path() / kWorkFileName), "");
    EXPECT_TRUE(m.shown.empty());
}

TEST(WriteFaults, UnreadableWorkFileIsNotReplaced) {
    test::TempFolder dir;
    fs::create_directory(dir.path() / kWorkFileName);
    test::RecordingMessages m;
    EXPECT_EQ(SaveSeasonFile(dir.path(), "2026", nullptr, &m), SeasonSave::Failed);
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].first, "INP-OPEN出来ません");
    EXPECT_TRUE(fs::is_directory(dir.path() / kWorkFileName));
    EXPECT_FALSE(fs::exists(dir.path() / SeasonFileName("2026")));
}

}  // namespace
}  // namespace kicktab
