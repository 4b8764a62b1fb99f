/*
 * Bounded number reading on top of ReadDecimal: ReadBoundedNumber refuses more than
 * kMaxNumberDigits digits, and ReadScore further limits the value to 0..kMaxPredictedGoals.
 */
#include "prediction/score_number.h"

#include "data/numbers.h"

namespace kicktab {

bool ReadBoundedNumber(std::string_view text, int32_t* value) {
    const Decimal d = ReadDecimal(text, 0, kMaxNumberDigits);
    // On refusal *value is left as it was.
    if (d.TooLong) return false;
    *value = d.Value;
    return true;
}

bool ReadScore(std::string_view text, int32_t* goals) {
    int32_t n = 0;
    // For example "-1" and "1000" are refused, while "7" gives 7; *goals changes only on success.
    if (!ReadBoundedNumber(text, &n) || n < 0 || n > kMaxPredictedGoals) return false;
    *goals = n;
    return true;
}

}  // namespace kicktab
