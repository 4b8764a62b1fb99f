/*
 * Without Qt, the picture always fails with PicturesNotBuilt and every pixel is the origin.
 */
#include "tools/reliability_picture.h"

namespace kicktab {

Status WriteReliabilityPicture(const Reliability&, const std::string& file) {
    return Status::Failure(StatusCode::PicturesNotBuilt, file);
}

PicturePoint ReliabilityPixel(double, double) { return {}; }

}  // namespace kicktab
