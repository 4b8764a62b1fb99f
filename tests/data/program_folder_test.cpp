// Where the program keeps its files.
#include "data/program_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"

namespace kicktab {
namespace {

// Which folder holds the program's files, by what lies beside the
// executable and who may write there. Permission bits mean nothing to root,
// so the read-only cases run as an unprivileged user; the /usr/bin-like case
// runs as whoever runs the tests (root on the build machines), for whom the
// folder is writable: only a marker may make it the program's folder.
TEST(ResolveProgramFolder, ExecutableFolderOnlyWhenPortable) {
    enum Expected { Executable, DataHome };
    const struct {
        const char* what;
        std::vector<const char*> files;  // beside the executable
        mode_t mode;
        bool unprivileged;
        Expected expected;
    } cases[] = {
        {"portable marker", {"kicktab", "Kicktab.portable"}, 0755, true, Executable},
        {"existing settings", {"kicktab", "Kicktab.ini"}, 0755, true, Executable},
        {"marker, read-only folder", {"kicktab", "Kicktab.portable"}, 0555, true, DataHome},
        {"settings, read-only folder", {"kicktab", "Kicktab.ini"}, 0555, true, DataHome},
        {"neither, writable", {"kicktab", "KicktabWORK.KTG"}, 0755, true, DataHome},
        {"root's /usr/bin-like folder", {"kicktab", "kicktab-table", "ls"}, 0755, false, DataHome},
    };
    for (const auto& c : cases) {
        test::TempFolder temp;
        ::chmod(temp.path().c_str(), 0755);
        const auto exe = temp.path() / "bin";
        const auto home = temp.path() / "home";
        std::filesystem::create_directories(exe);
        std::filesystem::create_directories(home);
        for (const char* name : c.files) std::ofstream(exe / name) << "x";
        if (c.unprivileged) {
            test::GiveToRunner(exe);
            test::GiveToRunner(home);
        }
        ::chmod(exe.c_str(), c.mode);
        const auto resolve = [&] {
            const ResolvedFolder folder = ResolveProgramFolder(exe, "", home.string());
            if (folder.Path == exe) return int{Executable};
            if (folder.Path == home / ".local" / "share" / "Kicktab") return int{DataHome};
            return 99;
        };
        const int got = c.unprivileged ? test::RunUnprivileged(resolve) : resolve();
        EXPECT_EQ(got, c.expected) << c.what;
        // Nothing is written beside the executable, whichever folder won.
        std::vector<std::string> beside;
        for (const auto& entry : std::filesystem::directory_iterator(exe))
            beside.push_back(entry.path().filename().string());
        EXPECT_EQ(beside.size(), c.files.size()) << c.what;
        ::chmod(exe.c_str(), 0755);
    }
}

// The package manager's folders never hold the program's files, not even
// where an older start as root left a settings file.
TEST(IsSystemFolder, PackageFoldersButNotLocalOnes) {
    const struct {
        const char* folder;
        bool system;
    } cases[] = {
        {"/usr/bin", true},
        {"/usr/games", true},
        {"/bin", true},
        {"/usr/bin/../sbin", true},
        {"/usr", true},
        {"/usr/local/bin", false},
        {"/opt/kicktab", false},
        {"/usrx/bin", false},
        {"/home/fan/kicktab/build/app", false},
        {"bin", false},
        {"/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSystemFolder(c.folder), c.system) << c.folder;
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
        {"ソ表KT.KTG", "/data/ソ表KT.KTG"},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderFile(folder, c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace kicktab
