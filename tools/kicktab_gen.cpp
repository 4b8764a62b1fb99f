// kicktab-gen: writes a synthetic season in the league's result-text format
// (code page 932, CR LF) to standard output.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/season_gen.h"

namespace {

// Prints the synopsis to standard error and returns 2, the usage-error status that main passes on
// for any unknown option or bad value.
int Usage() {
    std::fputs(
        "usage: kicktab-gen [--clubs N] [--division J1] [--season 2026] [--played N]\n"
        "                   [--two-stage] [--long-name] [--seed N] > file\n",
        stderr);
    return 2;
}

// Accepts only whole base-10 text within low..high: "12x" fails because end stops at 'x', and
// empty text fails because end stays at text.
bool ReadInt(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
    kicktab::gen::SeasonGenOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Guards the argv[++i] reads below; an option given last, without its value, falls through
        // to Usage.
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if (arg == "--two-stage") {
            o.TwoStage = true;
        } else if (arg == "--long-name") {
            o.LongName = true;
        } else if (arg == "--division" && hasValue) {
            o.Division = argv[++i];
        } else if (arg == "--clubs" && hasValue && ReadInt(argv[++i], 2, 500, n)) {
            o.Clubs = static_cast<int>(n);
        } else if (arg == "--season" && hasValue && ReadInt(argv[++i], 1900, 2999, n)) {
            o.Season = static_cast<int>(n);
        } else if (arg == "--played" && hasValue && ReadInt(argv[++i], 0, 9999, n)) {
            o.Played = static_cast<int>(n);
        } else if (arg == "--seed" && hasValue && ReadInt(argv[++i], 0, 0xFFFFFFFFL, n)) {
            o.Seed = static_cast<uint32_t>(n);
        } else {
            return Usage();
        }
    }
    const std::string text = kicktab::gen::GenerateSeasonText(o);
    // A short write or a failed flush, such as a closed pipe, gives exit status 1.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return 1;
    return 0;
}
