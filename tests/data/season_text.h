// Small hand-made result texts for the data tests: lines are written in
// UTF-8 for reading and turned into code page 932 as result files hold them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/cp932.h"
#include "data/import.h"
#include "tests/support/recording.h"
#include "texts/status_text.h"

namespace kicktab::test {

// UTF-8 to code page 932: the bytes of a file.
inline std::string Cp(std::string_view utf8) { return Utf8ToCp932(utf8); }

// One result line: the fields joined by TABs, with CR LF.
inline std::string Line(std::initializer_list<std::string_view> fields) {
    std::string out;
    for (std::string_view f : fields) {
        if (!out.empty()) out += '\t';
        out += f;
    }
    return out + "\r\n";
}

// A game line of the results page: season, division, matchday, date,
// kick-off, home, score, away, stadium, attendance.
inline std::string Game(std::string_view season, std::string_view division, int matchday,
                        std::string_view date, std::string_view home, std::string_view score,
                        std::string_view away, std::string_view attendance = "10,000") {
    return Line({season, division, "第" + std::to_string(matchday) + "節第1日", date, "19:00", home,
                 score, away, "競技場", attendance, "配信"});
}

// Puts a file's bytes into data as ReadResultFile would.
inline void LoadText(SeasonData& data, std::string_view fileBytes) {
    SetResultText(data, fileBytes);
}

// Converts utf8Text to code page 932 and imports it for the division.
inline bool ImportUtf8(SeasonData& data, std::string_view utf8Text,
                       std::string_view division = "J1", RecordingMessages* messages = nullptr) {
    LoadText(data, Cp(utf8Text));
    return Report(messages, ImportResultText(data, division, nullptr));
}

// The record of a club (by UTF-8 name), or nullptr.
inline const TeamRec* Club(const SeasonData& data, std::string_view utf8Name) {
    for (const auto& t : data.TeamL)
        if (t->Name == utf8Name) return t.get();
    return nullptr;
}

}  // namespace kicktab::test
