// A result file opened from elsewhere becomes a file of the program's folder
// without losing or moving anything.
#include "data/adopted_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/support/unprivileged.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = Read(entry.path());
    return files;
}

// Which name the file gets in the program's folder, by what the folder
// already holds; the folder's own files keep their bytes and the source
// stays where it was.
TEST(AdoptResultFile, NamesAFileOfTheFolderWithoutReplacingAny) {
    const std::string season = "2025\tJ1\t...\r\n";
    const struct {
        const char* what;
        std::string sourceName;
        std::map<std::string, std::string> folderBefore;
        std::string expected;  // UTF-8 name in the folder
        bool copied;
    } cases[] = {
        {"new name", "2025KT.KTG", {}, "2025KT.KTG", true},
        {"same name, same bytes", "2025KT.KTG", {{"2025KT.KTG", season}}, "2025KT.KTG", false},
        {"same name, other bytes", "2025KT.KTG", {{"2025KT.KTG", "older"}}, "2025KT (2).KTG", true},
        {"numbered name taken too",
         "2025KT.KTG",
         {{"2025KT.KTG", "older"}, {"2025KT (2).KTG", "other"}},
         "2025KT (3).KTG",
         true},
        {"earlier copy found",
         "2025KT.KTG",
         {{"2025KT.KTG", "older"}, {"2025KT (2).KTG", season}},
         "2025KT (2).KTG",
         false},
        {"the settings' name", "Kicktab.ini", {}, "Kicktab (2).ini", true},
        {"the work file's name",
         "KicktabWORK.KTG",
         {{"KicktabWORK.KTG", season}},
         "KicktabWORK (2).KTG",
         true},
        {"Japanese name", "J1第34節.KTG", {}, "J1第34節.KTG", true},
        {"character outside the code page", "⚽2025?.KTG", {}, "_2025_.KTG", true},
    };
    for (const auto& c : cases) {
        test::TempFolder temp;
        const auto folder = temp.Program();
        for (const auto& [name, bytes] : c.folderBefore) Write(folder / name, bytes);
        std::filesystem::create_directory(temp.path() / "downloads");
        const auto source = temp.path() / "downloads" / c.sourceName;
        Write(source, season);

        AdoptedFile adopted;
        ASSERT_TRUE(AdoptResultFile(folder, source, &adopted).Ok()) << c.what;
        EXPECT_EQ(adopted.Name, c.expected) << c.what;
        EXPECT_EQ(adopted.Copied, c.copied) << c.what;
        EXPECT_EQ(Read(folder / c.expected), season) << c.what;
        EXPECT_EQ(Read(source), season) << c.what;
        auto after = Contents(folder);
        EXPECT_EQ(after.size(), c.folderBefore.size() + (c.copied ? 1 : 0)) << c.what;
        if (c.copied) after.erase(c.expected);
        EXPECT_EQ(after, c.folderBefore) << c.what;
    }
}

// A file of the folder is opened where it is: no copy beside it.
TEST(AdoptResultFile, FileOfTheFolderIsUsedInPlace) {
    test::TempFolder temp;
    const auto folder = temp.Program();
    Write(folder / "2024KT.KTG", "season");
    for (const auto& path : {folder / "2024KT.KTG", folder / ".." / "program" / "2024KT.KTG"}) {
        AdoptedFile adopted;
        ASSERT_TRUE(AdoptResultFile(folder, path, &adopted).Ok()) << path;
        EXPECT_EQ(adopted.Name, "2024KT.KTG");
        EXPECT_FALSE(adopted.Copied);
        EXPECT_EQ(Contents(folder).size(), 1u);
    }
}

// What cannot be read or copied is reported with the path, and the folder
// is left as it was.
TEST(AdoptResultFile, FailuresNameThePathAndWriteNothing) {
    test::TempFolder temp;
    ::chmod(temp.path().c_str(), 0755);
    const auto folder = temp.Program();
    const auto source = temp.path() / "2025KT.KTG";
    Write(source, "season");
    Write(folder / "Kicktab.ini", "FILE=x\r\n");
    std::filesystem::create_directory(temp.path() / "a folder.KTG");

    for (const auto& path : {temp.path() / "missing.KTG", temp.path() / "a folder.KTG"}) {
        AdoptedFile adopted{"before", true};
        const Status status = AdoptResultFile(folder, path, &adopted);
        EXPECT_FALSE(status.Ok()) << path;
        const MessageText shown = StatusMessage(status);
        EXPECT_EQ(shown.Caption, path.string());
        EXPECT_EQ(shown.Text.rfind("結果ファイルを開けません\n", 0), 0u) << shown.Text;
        EXPECT_EQ(adopted.Name, "before");
    }

    // A folder the user may not write.
    test::GiveToRunner(folder);
    ::chmod(folder.c_str(), 0555);
    const int refused = test::RunUnprivileged([&] {
        AdoptedFile adopted;
        const Status status = AdoptResultFile(folder, source, &adopted);
        return !status.Ok() && StatusMessage(status).Caption == (folder / "2025KT.KTG").string()
                   ? 1
                   : 0;
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(Contents(folder),
              (std::map<std::string, std::string>{{"Kicktab.ini", "FILE=x\r\n"}}));
}

}  // namespace
}  // namespace kicktab
