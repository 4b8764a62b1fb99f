// The texts a user reads, by id, in the language chosen. The catalogue
// (catalogue_*.cpp) holds every id's Japanese source text, UTF-8; a
// translator hook installed at start (or at a change of language) may give
// each id the text of another language. Plain C++: no Qt here, so the
// views, the window's controller and the tools read the same texts.
//
// Texts that are data stay out of the catalogue, beside the code that
// reads or writes them: the words of the results page and the result files
// ("VS", "中止", "未定", "第…節"), the prediction file's "引分け", settings
// keys, file names and formats, font family names, and the result marks
// that views compare as cell text.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/text_id.h"

namespace kicktab {

// The id's text in the current language (the Japanese source until a
// translator is installed). The view stays valid until the next
// InstallTranslator.
std::string_view Text(TextId id);

// The id's Japanese source text, whatever the language.
std::string_view SourceText(TextId id);

// Gives a text for an id from its source text. An empty answer, or one
// whose placeholders differ from the source's, keeps the source text.
using Translator = std::function<std::string(TextId id, std::string_view source)>;

// Asks translator for every id once and uses its answers from then on; an
// empty translator goes back to the source texts. Call it while no other
// thread reads texts.
void InstallTranslator(const Translator& translator);

// The highest placeholder %n in text (0 when there is none), and whether
// its placeholders are exactly %1 to %n, each at least once.
int HighestPlaceholder(std::string_view text);
bool PlaceholdersComplete(std::string_view text);

// One argument of Format: a text (UTF-8) or an integer in decimal.
class FormatArg {
  public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(const char* text) : text_(text) {}
    template <std::integral Integer>
    FormatArg(Integer number) : owned_(std::to_string(number)), text_(owned_) {}
    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;
    std::string_view View() const { return text_; }

  private:
    std::string owned_;
    std::string_view text_;
};

// text with %1, %2, ... replaced by the arguments, in any order the text
// puts them (a translation may reorder them). A placeholder without an
// argument stays as it is.
std::string FormatText(std::string_view text, std::initializer_list<FormatArg> args);

// The id's text with its placeholders filled. The number of arguments is
// checked against the id's ArgumentCount when the caller is compiled.
template <TextId Id, typename... Args>
std::string Format(const Args&... args) {
    static_assert(sizeof...(Args) == ArgumentCount(Id),
                  "the number of arguments differs from the text's placeholders");
    return FormatText(Text(Id), {FormatArg(args)...});
}

}  // namespace kicktab
