// The language the user reads: Japanese (the catalogue's own texts) or
// English (the translations file kicktab_en.qm). Plain C++: the views, the
// window's controller and the command-line tools ask the same state; the
// Qt layer adds Qt's own dialog texts on top (ui/language_setup.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kicktab {

enum class Language { Japanese, English };

// The language of the texts now (Japanese until SetLanguage says otherwise).
Language CurrentLanguage();

// Makes language the one every Text() reads from now on: English loads the
// translations file (see TranslationsFolder) and installs it; Japanese goes
// back to the source texts. Without a readable translations file the texts
// stay Japanese, and CurrentLanguage still reports the language asked for.
// Call it while no other thread reads texts.
void SetLanguage(Language language);

// Whether the texts in use are the asked language's own: false only while
// English is asked and no translations file could be read.
bool LanguageTextsLoaded();

// The language of a POSIX locale name ("ja_JP.UTF-8", "en_GB", "C"):
// Japanese for ja and ja_*, and for the locales that name no language at all
// (empty, "C", "C.UTF-8", "POSIX"), which scripts and services run with and
// which have always read Japanese; English for every other language.
Language LanguageFromLocale(std::string_view locale);

// The language of the environment's locale for messages: the first set of
// LC_ALL, LC_MESSAGES and LANG, as the C library picks it.
Language SystemLanguage();

// The short code of a language, as the settings file and --lang write it
// ("ja", "en"), and back; nullopt for a code that names neither.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// The folder holding the translations files: share/kicktab/translations
// beside the executable's folder (an installed program, and the build
// folder's programs), else the build folder's copy named when this program
// was built (the tests, wherever they lie). Empty when neither exists.
std::filesystem::path TranslationsFolder();

}  // namespace kicktab
