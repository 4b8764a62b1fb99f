#include "views/chart_style.h"

#include <algorithm>
#include <cmath>

namespace kicktab {

namespace {

// Hues of the other clubs: from orange to purple, leaving out the reds.
constexpr double kFirstHue = 35.0;
constexpr double kHueRange = 285.0;

Colour FromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const double m = value - c;
    auto channel = [m](double v) { return static_cast<int>(std::lround((v + m) * 255.0)); };
    return RgbColour(channel(r), channel(g), channel(b));
}

// Each next club moves the golden ratio's fraction round the range: two
// neighbours always lie 0.382 or 0.618 of it apart, and the hues never meet.
constexpr double kGoldenStep = 0.6180339887498949;

}  // namespace

Colour ClubColour(const ChartData& chart, std::size_t i) {
    if (static_cast<int>(i) == chart.BaseClub) return kBaseClubColour;
    double turn = 0;
    const double position = std::modf(static_cast<double>(i) * kGoldenStep, &turn);
    return FromHsv(kFirstHue + kHueRange * position, 0.75, i % 2 == 0 ? 0.80 : 0.58);
}

ClubLook LookOf(const ChartData& chart, std::size_t i) {
    const int index = static_cast<int>(i);
    const bool base = index == chart.BaseClub;
    const bool picked = index == chart.Highlighted;
    ClubLook look;
    look.Line = ClubColour(chart, i);
    if (chart.Highlighted >= 0 && !base && !picked) {
        // Two thirds of the way to white: still told apart, no longer in the way.
        auto faded = [](int v) { return v + (255 - v) * 2 / 3; };
        look.Line =
            RgbColour(faded(RedOf(look.Line)), faded(GreenOf(look.Line)), faded(BlueOf(look.Line)));
    }
    look.Label = LabelColour(look.Line);
    look.Width =
        base ? kBaseLineWidth + (picked ? 2 : 0) : (picked ? kHighlightLineWidth : kClubLineWidth);
    look.Bold = base || picked;
    return look;
}

Colour LabelColour(Colour line) {
    auto darker = [](int v) { return v * 7 / 10; };
    return RgbColour(darker(RedOf(line)), darker(GreenOf(line)), darker(BlueOf(line)));
}

double HueOf(Colour c) {
    const double r = RedOf(c) / 255.0, g = GreenOf(c) / 255.0, b = BlueOf(c) / 255.0;
    const double max = std::max({r, g, b});
    const double d = max - std::min({r, g, b});
    if (d <= 0) return 0;
    double h = 0;
    if (max == r)
        h = std::fmod((g - b) / d, 6.0);
    else if (max == g)
        h = (b - r) / d + 2.0;
    else
        h = (r - g) / d + 4.0;
    h *= 60.0;
    return h < 0 ? h + 360.0 : h;
}

Colour ZoneColour(const std::vector<Zone>& zones, std::size_t i) {
    const Zone& zone = zones[i];
    if (zone.Kind == ZoneKind::Bottom) return RgbColour(252, 226, 226);
    if (zone.Places == 1) return RgbColour(255, 238, 186);
    // Larger upper zones lie under smaller ones: the larger, the lighter.
    int larger = 0;
    for (const Zone& z : zones)
        if (z.Kind == ZoneKind::Top && z.Places > zone.Places) ++larger;
    return larger == 0 ? RgbColour(232, 244, 232) : RgbColour(210, 236, 214);
}

}  // namespace kicktab
