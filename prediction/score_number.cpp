#include "prediction/score_number.h"

#include "data/numbers.h"

namespace kicktab {

bool ReadBoundedNumber(std::string_view text, int32_t* value) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
        ++digits;
    }
    if (digits > 9) return false;
    *value = ReadNumber(text);
    return true;
}

bool ReadScore(std::string_view text, int32_t* goals) {
    int32_t n = 0;
    if (!ReadBoundedNumber(text, &n) || n < 0 || n > kMaxPredictedGoals) return false;
    *goals = n;
    return true;
}

}  // namespace kicktab
