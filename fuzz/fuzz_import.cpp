// Result text from anywhere (a paste, a file the user picked) through the
// season core: the import, the running totals and ranks of every matchday,
// and every club's games in play order. The views on an imported season
// have their own target (fuzz-views), so that this one stays fast.
//
// Input: byte 0 chooses the division (bits 0-1) and the running-total switch
// is irrelevant here; the rest is the result text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/import.h"
#include "data/play_order.h"
#include "fuzz/fuzz_support.h"

namespace {

constexpr std::string_view kDivisions[] = {"J1", "J2", "J3", "J1 1st"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const unsigned flags = bytes[0];
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);

    kicktab::fuzz::QuietMessages messages;
    kicktab::SeasonData d;
    kicktab::SetResultText(d, text);  // code page 932 or UTF-8, as a file is read
    if (!kicktab::ImportResultText(d, kDivisions[flags & 0x03], nullptr).Ok()) return 0;

    // Every club's play order reads the slots the import wrote and the ranks
    // the standings computed.
    kicktab::ForEachClubsPlayOrder(
        d, [&](std::size_t, const kicktab::TeamRec&, const kicktab::PlayOrderList& games) {
            for (const kicktab::PlayOrderRec& game : games)
                messages.shown += kicktab::fuzz::Walk(game.Opponent) + game.OwnRank;
        });
    return 0;
}
