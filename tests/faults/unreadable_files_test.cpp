// Files that are no files of their kind: a FIFO, a device, a file larger
// than any real one. Every reader refuses them with its open-failure message
// instead of blocking or reading until the memory runs out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "data/import.h"
#include "data/settings.h"
#include "prediction/prediction_load.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"
#include "tests/support/temp_folder.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* name;
    std::size_t limit;
    const char* message;
    // Reads `file` (in the folder the reader reads from); true when it read it.
    std::function<bool(const fs::path& file, MessageSink*)> read;
};

std::vector<Reader> Readers() {
    return {
        {"settings", kMaxSettingsFileBytes, "OPEN不可",
         [](const fs::path& file, MessageSink* m) {
             Settings s;
             return Report(m, ReadSettings(file, s));
         }},
        {"result file", kMaxResultFileBytes, "INP-OPEN出来ません",
         [](const fs::path& file, MessageSink* m) {
             SeasonData data;
             return Report(
                 m, ReadResultFile(data, file.parent_path().string(), file.filename().string()));
         }},
        {"prediction file", kMaxPredictionFileBytes, "DATA-FL  OPEN不可",
         [](const fs::path& file, MessageSink* m) {
             GridModel grid;
             SeasonData data;
             return test::LoadFileShown(grid, data, file, m) == test::PredictionLoad::Loaded;
         }},
    };
}

enum class Kind { Fifo, Device, Oversized, Largest };

const struct {
    const char* what;
    Kind kind;
} kKinds[] = {
    {"a FIFO nobody writes", Kind::Fifo},
    {"/dev/zero", Kind::Device},
    {"one byte over the bound", Kind::Oversized},
};

// Makes the file; a sparse file stands for a large one without using the disk.
void Make(const fs::path& file, Kind kind, std::size_t limit) {
    switch (kind) {
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        case Kind::Device:
            fs::create_symlink("/dev/zero", file);
            break;
        case Kind::Oversized:
        case Kind::Largest: {
            std::FILE* f = std::fopen(file.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fclose(f);
            const std::size_t size = kind == Kind::Largest ? limit : limit + 1;
            ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(size)), 0);
            break;
        }
    }
}

TEST(UnreadableFiles, EveryReaderRefusesWithItsMessage) {
    for (const Reader& r : Readers()) {
        for (const auto& k : kKinds) {
            test::TempFolder dir;
            const fs::path file = dir.path() / "file.KTG";
            Make(file, k.kind, r.limit);
            test::RecordingMessages m;
            EXPECT_FALSE(r.read(file, &m)) << r.name << ", " << k.what;
            ASSERT_EQ(m.shown.size(), 1u) << r.name << ", " << k.what;
            EXPECT_EQ(m.shown[0].first, r.message) << r.name << ", " << k.what;
        }
    }
}

TEST(UnreadableFiles, SmallReadersTakeAFileAtTheirBound) {
    // The bounds are not off by one: a file of exactly the bound is read.
    for (const Reader& r : Readers()) {
        if (r.limit > (4u << 20)) continue;  // the result bound would read 256 MiB
        test::TempFolder dir;
        const fs::path file = dir.path() / "file.KTG";
        Make(file, Kind::Largest, r.limit);
        test::RecordingMessages m;
        r.read(file, &m);
        for (const auto& shown : m.shown)
            EXPECT_NE(shown.first, r.message) << r.name << ": a file at the bound is readable";
    }
}

}  // namespace
}  // namespace kicktab
