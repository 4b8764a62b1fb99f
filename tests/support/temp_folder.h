// A fresh folder under the system's temporary folder, made by mkdtemp (a
// name no other process holds) and removed with everything in it at the end.
// Tests that stand for the program's folder use Program(), a folder inside
// it, so that Outside() shows whether anything was written beside it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace kicktab::test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kicktab-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // The program's folder, made on first use; its parent stands for
    // "outside the program's folder".
    std::filesystem::path Program() const {
        std::error_code ec;
        std::filesystem::create_directories(path_ / "program", ec);
        return path_ / "program";
    }
    const std::filesystem::path& Outside() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace kicktab::test
