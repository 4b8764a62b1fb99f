// The reliability diagram as a PNG picture: for each of the ten bins that
// holds any pair, the mean predicted probability against the observed
// frequency, on a square with the diagonal, each point's area by its count.
// Drawn with Qt where the build has it; without Qt it fails.
#pragma once

#include <string>

#include "data/status.h"
#include "tools/model_evaluation.h"

namespace kicktab {

Status WriteReliabilityPicture(const Reliability& bins, const std::string& file);

// Where the picture puts a bin of this mean predicted probability and
// observed frequency, in pixels from its top left corner.
struct PicturePoint {
    double X = 0;
    double Y = 0;
};
PicturePoint ReliabilityPixel(double predicted, double observed);

}  // namespace kicktab
