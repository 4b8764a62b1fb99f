// The language of the window's texts as the user's choice: decided at start
// from the settings (or the locale when the user never chose), changed by
// the menu, kept in the settings at close.
#pragma once

#include <string_view>

#include "session/main_state.h"
#include "texts/language.h"

namespace kicktab {

// The language of a start: the one the settings name ("ja", "en"), else the
// locale's (SystemLanguage). settingsCode may be empty or unknown.
Language StartLanguage(std::string_view settingsCode);

// The menu's choice: makes language the texts' (SetLanguage), remembers it
// for the settings, and fills every pane, title and label again so that the
// state reads the new language (the message line shows the active view's
// legend, as after a redisplay).
void ChooseLanguage(MainState& s, Language language);

// Sets the state's texts again in the current language: the panes (their
// titles, headers and cells), the message line, the season and base team
// labels.
void ReapplyStateTexts(MainState& s);

}  // namespace kicktab
