/*
 * Picks the start language from the settings code, falling back to the system's, and on a menu
 * choice stores the code, switches the texts and redisplays the state.
 */
#include "session/language_choice.h"

#include "session/startup.h"
#include "session/view_commands.h"

namespace kicktab {

Language StartLanguage(std::string_view settingsCode) {
    return LanguageFromCode(settingsCode).value_or(SystemLanguage());
}

void ChooseLanguage(MainState& s, Language language) {
    s.ChosenLanguage = std::string(LanguageCode(language));
    SetLanguage(language);
    ReapplyStateTexts(s);
}

void ReapplyStateTexts(MainState& s) {
    Redisplay(s);
    // The season label is rewritten only when one is already shown.
    if (!s.SeasonLabel.empty()) ShowSeasonLabel(s);
}

}  // namespace kicktab
