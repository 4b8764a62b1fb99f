/*
 * Serves each TextId's text from one of two arrays: an array of source texts gathered once from
 * the catalogue's area tables, or an array of translations filled by InstallTranslator. It also
 * fills %n placeholders. Text picks the array by the Translating flag. InstallTranslator clears
 * that flag before rebuilding every translation and sets it again afterwards, so while it runs,
 * texts are read from the sources. PlaceholderAt is shared by the translation check and by
 * FormatText, so a translation is kept only when it holds the same %n numbers as its source.
 */
#include "texts/texts.h"

#include <array>
#include <string>

#include "texts/catalogue.h"

namespace kicktab {

namespace {

constexpr std::size_t kIds = static_cast<std::size_t>(TextId::Count);

// The source texts by id, gathered once from the areas' tables. An id
// that no table names reads as empty, which the catalogue's test reports.
const std::array<std::string_view, kIds>& Sources() {
    static const std::array<std::string_view, kIds> sources = [] {
        std::array<std::string_view, kIds> all{};
        for (auto area :
             {StatusTexts, ViewTexts, MainWindowTexts, PredictionWindowTexts, ToolTexts})
            for (const CatalogueEntry& e : area()) all[static_cast<std::size_t>(e.Id)] = e.Source;
        return all;
    }();
    return sources;
}

// The translations in use; empty: none installed.
std::array<std::string, kIds>& Translated() {
    static std::array<std::string, kIds> translated;
    return translated;
}
bool& Translating() {
    static bool translating = false;
    return translating;
}

// The placeholder at text[i] ('%' and one or two digits, as Qt reads
// them): its number and length, or 0.
int PlaceholderAt(std::string_view text, std::size_t i, std::size_t* length) {
    if (text[i] != '%' || i + 1 >= text.size()) return 0;
    const auto digit = [&](std::size_t k) {
        return k < text.size() && text[k] >= '0' && text[k] <= '9';
    };
    // %0 is not a placeholder, and a third digit is never read: in "%123" the placeholder is %12,
    // followed by the character 3.
    if (!digit(i + 1) || text[i + 1] == '0') return 0;
    int n = text[i + 1] - '0';
    *length = 2;
    if (digit(i + 2)) {
        n = n * 10 + (text[i + 2] - '0');
        *length = 3;
    }
    return n;
}

// Bit n set for every placeholder %n of text.
uint64_t PlaceholderSet(std::string_view text) {
    uint64_t set = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        if (const int n = PlaceholderAt(text, i, &length); n > 0) {
            if (n < 64) set |= uint64_t{1} << n;
            i += length - 1;
        }
    }
    return set;
}

}  // namespace

std::string_view Text(TextId id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= kIds) return {};
    if (Translating()) return Translated()[i];
    return Sources()[i];
}

std::string_view SourceText(TextId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kIds ? Sources()[i] : std::string_view();
}

void InstallTranslator(const Translator& translator) {
    Translating() = false;
    if (!translator) return;
    for (std::size_t i = 0; i < kIds; ++i) {
        const std::string_view source = Sources()[i];
        std::string text = translator(static_cast<TextId>(i), source);
        // Worked example: a source with %1 and %2 and a translation holding only %1 have different
        // sets, so the source text is kept for that id.
        if (text.empty() || PlaceholderSet(text) != PlaceholderSet(source)) text = source;
        Translated()[i] = std::move(text);
    }
    Translating() = true;
}

int HighestPlaceholder(std::string_view text) {
    const uint64_t set = PlaceholderSet(text);
    int highest = 0;
    for (int n = 1; n < 64; ++n)
        if (set & (uint64_t{1} << n)) highest = n;
    return highest;
}

bool PlaceholdersComplete(std::string_view text) {
    const int highest = HighestPlaceholder(text);
    // For highest 3 the expected set is (1<<4)-2 = 0b1110, that is bits 1 to 3. "%1 %3" gives
    // 0b1010 and fails; text with no placeholder gives 0 == 0 and passes.
    return PlaceholderSet(text) == ((uint64_t{1} << (highest + 1)) - 2);
}

std::string FormatText(std::string_view text, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(text.size() + 16 * args.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t length = 0;
        const int n = PlaceholderAt(text, i, &length);
        // A placeholder beyond the arguments given is copied as written: with one argument "x",
        // "%1/%2" becomes "x/%2".
        if (n > 0 && static_cast<std::size_t>(n) <= args.size()) {
            out += (args.begin() + (n - 1))->View();
            i += length - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace kicktab
