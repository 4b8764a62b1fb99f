// A prediction file from anywhere, loaded into the prediction table of a
// fixed season, pushed into the season data, shown, and taken back. Taking
// the predictions back must leave every result slot as the import made it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/import.h"
#include "data/text_file.h"
#include "fuzz/fuzz_support.h"
#include "prediction/prediction_load.h"
#include "prediction/push.h"
#include "prediction/simu_table.h"
#include "session/view_commands.h"
#include "texts/status_text.h"

namespace {

// Six clubs (two with 0x5C as a second byte: ソ, 表), ten matchdays, the
// first six played.
std::string FixedSeasonText() {
    static const char* const kClubs[] = {"\x83\x5C\x83\x8C\x83\x62\x83\x5C",
                                         "\x95\x5C\x8E\x52",
                                         "Alpha",
                                         "Bravo",
                                         "\x8E\x44\x96\x79",
                                         "Delta"};
    static const int kRounds[5][3][2] = {{{0, 1}, {2, 3}, {4, 5}},
                                         {{0, 2}, {1, 4}, {3, 5}},
                                         {{0, 3}, {1, 5}, {2, 4}},
                                         {{0, 4}, {1, 3}, {2, 5}},
                                         {{0, 5}, {1, 2}, {3, 4}}};
    std::string text;
    for (int m = 1; m <= 10; ++m) {
        for (int k = 0; k < 3; ++k) {
            const int* pair = kRounds[(m - 1) % 5][k];
            const int home = m > 5 ? pair[1] : pair[0];
            const int away = m > 5 ? pair[0] : pair[1];
            const std::string score =
                m <= 6 ? std::to_string((m + k) % 4) + "-" + std::to_string(k % 3) : "VS";
            text += "2026\tJ1\t\x91\xE6" + std::to_string(m) + "\x90\xDF\t26/0" +
                    std::to_string(3 + m / 4) + "/1" + std::to_string(m % 10) +
                    "(\x93\x79)\t14:00\t" + kClubs[home] + "\t" + score + "\t" + kClubs[away] +
                    "\tX\t1,234\r\n";
        }
    }
    return text;
}

struct Slots {
    std::vector<int32_t> values;
};

Slots ResultSlots(const kicktab::SeasonData& d) {
    Slots s;
    for (const auto& t : d.TeamL)
        for (std::size_t m = 0; m < t->Points.size(); ++m)
            s.values.insert(s.values.end(),
                            {t->Points[m], t->GoalsFor[m], t->GoalsAgainst[m], t->ResultSource[m]});
    return s;
}

// Imported once: taking the predictions back restores every result slot
// (checked below), so each input starts from the same season.
kicktab::MainState& Season() {
    static kicktab::MainState* s = [] {
        static const std::string kSeason = FixedSeasonText();
        auto* state = new kicktab::MainState;
        state->CellUnit = 7;
        kicktab::SeasonData& d = state->Data;
        kicktab::SetResultText(d, kSeason);
        if (!kicktab::ImportResultText(d, "J1", nullptr).Ok()) std::abort();
        return state;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    kicktab::fuzz::QuietMessages messages;
    kicktab::MainState& s = Season();
    kicktab::SeasonData& d = s.Data;
    static const Slots imported = ResultSlots(d);

    kicktab::SimuState simu;
    kicktab::ShowSimuTable(simu, d, "Non", 7);
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    kicktab::Report(&messages,
                    kicktab::LoadPredictionText(simu.Grid, d, kicktab::TextFileToUtf8(text)));

    (void)kicktab::PushPredictions(simu.Grid, d);
    for (int view : {10, 16, 61}) kicktab::ChooseView(s, kicktab::ViewId{view});

    kicktab::CancelPredictions(d);
    if (ResultSlots(d).values != imported.values) std::abort();
    return 0;
}
