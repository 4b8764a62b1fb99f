#include "clinch/status_words.h"

namespace kicktab {

std::string_view ZoneStatusWord(ClinchStatus status, bool bottomZone) {
    switch (status) {
        case ClinchStatus::Guaranteed:
            return bottomZone ? "残留確定" : "確定";
        case ClinchStatus::SelfReliant:
            return bottomZone ? "自力残留" : "自力";
        case ClinchStatus::NeedsHelp:
            return "他力";
        case ClinchStatus::Eliminated:
            return bottomZone ? "降格確定" : "消滅";
    }
    return "";
}

}  // namespace kicktab
