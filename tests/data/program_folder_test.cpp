// Where the program keeps its files.
#include "data/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

TEST(ResolveProgramFolder, WritableExecutableFolderIsUsed) {
    test::TempFolder exe;
    const ResolvedFolder folder = ResolveProgramFolder(exe.path(), "/nowhere", "/nowhere");
    EXPECT_EQ(folder.Path, exe.path());
    EXPECT_FALSE(folder.Created);
}

TEST(ResolveProgramFolder, OtherwiseTheDataFolderIsMade) {
    test::TempFolder home;
    const auto missingExe = home.path() / "no-such-folder";
    const std::string xdg = (home.path() / "xdg").string();
    const struct {
        const char* what;
        std::string xdgDataHome;
        std::filesystem::path expected;
    } cases[] = {
        {"XDG_DATA_HOME set", xdg, home.path() / "xdg" / "Kicktab"},
        {"XDG_DATA_HOME unset", "", home.path() / ".local" / "share" / "Kicktab"},
        {"relative XDG_DATA_HOME is ignored", "rel", home.path() / ".local" / "share" / "Kicktab"},
    };
    for (const auto& c : cases) {
        const auto folder = ResolveProgramFolder(missingExe, c.xdgDataHome, home.path().string());
        EXPECT_EQ(folder.Path, c.expected) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.what;
    }
}

TEST(ResolveProgramFolder, ReadOnlyExecutableFolderFallsBack) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    test::TempFolder dir;
    const auto exe = dir.path() / "exe";
    std::filesystem::create_directory(exe);
    ::chmod(exe.c_str(), 0555);
    EXPECT_EQ(ResolveProgramFolder(exe, "", dir.path().string()).Path,
              dir.path() / ".local" / "share" / "Kicktab");
    ::chmod(exe.c_str(), 0755);
}

// Only the start that makes the data folder (with its missing parents) says
// so; a later start that finds it does not.
TEST(ResolveProgramFolder, OnlyTheStartThatMakesTheFolderSaysSo) {
    test::TempFolder home;
    const auto missingExe = home.path() / "no-such-folder";
    const std::string xdg = (home.path() / "new" / "share").string();
    const ResolvedFolder first = ResolveProgramFolder(missingExe, xdg, "");
    EXPECT_EQ(first.Path, home.path() / "new" / "share" / "Kicktab");
    EXPECT_TRUE(first.Created);
    const ResolvedFolder second = ResolveProgramFolder(missingExe, xdg, "");
    EXPECT_EQ(second.Path, first.Path);
    EXPECT_FALSE(second.Created);
}

TEST(ResolveProgramFolder, NoFolderWithoutHomeOrDataHome) {
    const ResolvedFolder folder = ResolveProgramFolder("/no-such-folder", "", "");
    EXPECT_TRUE(folder.Path.empty());
    EXPECT_FALSE(folder.Created);
}

TEST(ProgramFolder, IsResolvedOnce) {
    const ResolvedFolder& a = ProgramFolder();
    EXPECT_EQ(&a, &ProgramFolder());
    EXPECT_FALSE(a.Path.empty());
}

TEST(FolderFile, NameStaysInTheFolder) {
    const std::filesystem::path folder = "/data";
    const struct {
        std::string name;
        std::filesystem::path expected;
    } cases[] = {
        {"2026KT.KTG", "/data/2026KT.KTG"},   {"../x", "/data/.._x"},
        {"/etc/passwd", "/data/_etc_passwd"}, {"..", "/data/_"},
        {"\x83\x5CKT.KTG", "/data/ソKT.KTG"},  // the 0x5C of ソ is no separator
    };
    for (const auto& c : cases) EXPECT_EQ(FolderFile(folder, c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace kicktab
