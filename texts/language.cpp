/*
 * Keeps the chosen language in one function-local static state and switches the texts by
 * installing or clearing a translator. For English, SetLanguage reads kicktab_en.qm from
 * TranslationsFolder, parses it with QmFile and installs a callback that looks each source text up
 * under "Kicktab". Any failure clears the translator, so the Japanese sources show. The remaining
 * functions map locale names, environment variables and short codes to a Language.
 */
#include "texts/language.h"

#include <cstdlib>
#include <string>

#include "data/file_io.h"
#include "texts/qm_file.h"
#include "texts/texts.h"

namespace kicktab {

namespace {

// The context lupdate files every catalogue text under.
constexpr std::string_view kContext = "Kicktab";
// Far above the real file (tens of kilobytes); a larger one is not ours.
constexpr std::size_t kMaxTranslationsBytes = 8u << 20;

struct LanguageState {
    Language Current = Language::Japanese;
    // True from the start because Japanese needs no file.
    bool Loaded = true;
};
LanguageState& State() {
    static LanguageState state;
    return state;
}

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

bool InstallEnglish() {
    const std::filesystem::path folder = TranslationsFolder();
    if (folder.empty()) return false;
    std::string bytes;
    if (!ReadWholeFile(folder / "kicktab_en.qm", bytes, kMaxTranslationsBytes).Ok()) return false;
    std::optional<QmFile> file = QmFile::Parse(std::move(bytes));
    if (!file) return false;
    InstallTranslator([&file](TextId, std::string_view source) {
        return file->Translate(kContext, source).value_or(std::string());
    });
    return true;
}

}  // namespace

Language CurrentLanguage() { return State().Current; }

bool LanguageTextsLoaded() { return State().Loaded; }

void SetLanguage(Language language) {
    State().Current = language;
    if (language == Language::English) {
        State().Loaded = InstallEnglish();
        // On a failed load the translator is cleared, so texts fall back to Japanese while Current
        // still reports English.
        if (!State().Loaded) InstallTranslator({});
    } else {
        InstallTranslator({});
        State().Loaded = true;
    }
}

Language LanguageFromLocale(std::string_view locale) {
    // Keeps the part before the first "_", "." or "@". "ja_JP.UTF-8" gives "ja", "C.UTF-8" gives
    // "C", and "en_GB" gives "en". A name with none of these is kept whole.
    const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
    if (name.empty() || name == "C" || name == "POSIX" || name == "ja") return Language::Japanese;
    return Language::English;
}

Language SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view value = Env(variable); !value.empty())
            return LanguageFromLocale(value);
    // An empty variable counts as unset. With none set, the empty locale gives Japanese.
    return LanguageFromLocale({});
}

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

std::filesystem::path TranslationsFolder() {
    std::error_code ec;
    // /proc/self/exe exists only where procfs does; elsewhere ec is set and the build folder is
    // tried. For /usr/bin/kicktab this gives /usr/share/kicktab/translations.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside =
            exe.parent_path().parent_path() / "share" / "kicktab" / "translations";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
#ifdef KICKTAB_BUILD_TRANSLATIONS_DIR
    const std::filesystem::path built = KICKTAB_BUILD_TRANSLATIONS_DIR;
    if (std::filesystem::is_directory(built, ec)) return built;
#endif
    return {};
}

}  // namespace kicktab
