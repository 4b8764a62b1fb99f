// Whole-file writes: a failed write destroys nothing.
#include "data/file_io.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

// Counts every entry of the folder, files and subfolders alike, so a temporary left behind by a
// write shows as an extra entry.
std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(WriteWholeFile, WritesAndReadsBack) {
    test::TempFolder dir;
    const auto file = dir.path() / "a.txt";
    // The length 11 is given so the embedded zero byte and the bytes after it belong to the
    // string; built from the literal alone it would stop at the zero. With CR LF and a 0x5C second
    // byte included, any byte that is translated or dropped would show in the comparison.
    const std::string bytes("line\r\n\x83\x5C\0end", 11);
    EXPECT_TRUE(WriteWholeFile(file, bytes).Ok());
    std::string back;
    EXPECT_TRUE(ReadWholeFile(file, back, 1u << 30).Ok());
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(WriteWholeFile(file, "short").Ok());  // replaces, never appends
    ReadWholeFile(file, back, 1u << 30);
    EXPECT_EQ(back, "short");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// The first two faults stop the write early. The third keeps the default failAfterBytes, so all
// bytes are written and only the rename fails. In every case the old content must stay and the
// folder must hold only the one file.
TEST(WriteWholeFile, FailureLeavesTheOldFileAndNoTemporary) {
    const struct {
        const char* what;
        WriteFault fault;
    } cases[] = {
        {"fails at once", {0, false}},
        {"fails after 3 bytes", {3, false}},
        {"fails on the rename", {WriteFault{}.failAfterBytes, true}},
    };
    for (const auto& c : cases) {
        test::TempFolder dir;
        const auto file = dir.path() / "Kicktab.ini";
        ASSERT_TRUE(WriteWholeFile(file, "old content").Ok());
        EXPECT_FALSE(WriteWholeFile(file, "new content that fails", &c.fault).Ok()) << c.what;
        std::string back;
        EXPECT_TRUE(ReadWholeFile(file, back, 1u << 30).Ok()) << c.what;
        EXPECT_EQ(back, "old content") << c.what;
        EXPECT_EQ(FilesIn(dir.path()), 1u) << c.what;
    }
}

TEST(WriteWholeFile, MissingFolderIsAnError) {
    test::TempFolder dir;
    EXPECT_FALSE(WriteWholeFile(dir.path() / "no" / "such.txt", "x").Ok());
}

TEST(ReadWholeFile, MissingFileOrFolderIsAnError) {
    test::TempFolder dir;
    std::string out = "stale";
    EXPECT_FALSE(ReadWholeFile(dir.path() / "missing.txt", out, 1u << 30).Ok());
    // A failed read leaves the output empty, not holding its earlier content.
    EXPECT_EQ(out, "");
    // Naming a folder where a file is expected also fails the read.
    EXPECT_FALSE(ReadWholeFile(dir.path(), out, 1u << 30).Ok());
}

}  // namespace
}  // namespace kicktab
