// The reliability diagram as drawn: each bin's point where its mean
// prediction and observed frequency put it, filled when it holds 200 pairs
// or more, on the band of 3 points around the diagonal.
#include "tools/reliability_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

QColor PixelAt(const QImage& image, double predicted, double observed) {
    const PicturePoint p = ReliabilityPixel(predicted, observed);
    return image.pixelColor(static_cast<int>(std::lround(p.X)), static_cast<int>(std::lround(p.Y)));
}

bool Reddish(const QColor& c) { return c.red() > 180 && c.green() < 140 && c.blue() < 140; }
bool White(const QColor& c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; }

TEST(ReliabilityPicture, DrawsEachBinWhereItBelongs) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);

    Reliability bins{};
    bins[2] = {500, 500 * 0.25, 500 * 0.25};  // on the diagonal, 500 pairs
    bins[6] = {100, 100 * 0.65, 100 * 0.45};  // 20 points low, 100 pairs
    const test::TempFolder folder;
    const std::string file = (folder.path() / "r.png").string();
    ASSERT_TRUE(WriteReliabilityPicture(bins, file).Ok());
    const QImage image(QString::fromStdString(file));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(560, 560));

    EXPECT_TRUE(Reddish(PixelAt(image, 0.25, 0.25)))
        << PixelAt(image, 0.25, 0.25).name().toStdString();
    EXPECT_TRUE(White(PixelAt(image, 0.65, 0.45)))
        << PixelAt(image, 0.65, 0.45).name().toStdString();
    // Off the points: the band around the diagonal is tinted, the rest white.
    const QColor band = PixelAt(image, 0.87, 0.885), outside = PixelAt(image, 0.15, 0.75);
    EXPECT_FALSE(White(band)) << band.name().toStdString();
    EXPECT_TRUE(band.blue() > band.red()) << band.name().toStdString();
    EXPECT_TRUE(White(outside)) << outside.name().toStdString();
}

}  // namespace
}  // namespace kicktab
