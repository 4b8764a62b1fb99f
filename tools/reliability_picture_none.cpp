#include "tools/reliability_picture.h"

namespace kicktab {

Status WriteReliabilityPicture(const Reliability&, const std::string& file) {
    return Status::Failure("this build draws no pictures (built without Qt)", file);
}

PicturePoint ReliabilityPixel(double, double) { return {}; }

}  // namespace kicktab
