// Whole-file writes: a failed write destroys nothing.
#include "data/file_io.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(WriteWholeFile, WritesAndReadsBack) {
    test::TempFolder dir;
    const auto file = dir.path() / "a.txt";
    const std::string bytes("line\r\n\x83\x5C\0end", 11);
    EXPECT_EQ(WriteWholeFile(file, bytes), "");
    std::string back;
    EXPECT_EQ(ReadWholeFile(file, back, 1u << 30), "");
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(WriteWholeFile(file, "short"), "");  // replaces, never appends
    ReadWholeFile(file, back, 1u << 30);
    EXPECT_EQ(back, "short");
    EXPECT_EQ(FilesIn(dir.path()), 1u);
}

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
        ASSERT_EQ(WriteWholeFile(file, "old content"), "");
        EXPECT_NE(WriteWholeFile(file, "new content that fails", &c.fault), "") << c.what;
        std::string back;
        EXPECT_EQ(ReadWholeFile(file, back, 1u << 30), "") << c.what;
        EXPECT_EQ(back, "old content") << c.what;
        EXPECT_EQ(FilesIn(dir.path()), 1u) << c.what;
    }
}

TEST(WriteWholeFile, MissingFolderIsAnError) {
    test::TempFolder dir;
    EXPECT_NE(WriteWholeFile(dir.path() / "no" / "such.txt", "x"), "");
}

TEST(ReadWholeFile, MissingFileOrFolderIsAnError) {
    test::TempFolder dir;
    std::string out = "stale";
    EXPECT_NE(ReadWholeFile(dir.path() / "missing.txt", out, 1u << 30), "");
    EXPECT_EQ(out, "");
    EXPECT_NE(ReadWholeFile(dir.path(), out, 1u << 30), "");
}

}  // namespace
}  // namespace kicktab
