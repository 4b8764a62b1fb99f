// The look both charts share: colours, line widths and spacing. Every club
// has a line colour of its own; the base club's is a strong red drawn wide,
// and no other club's hue comes near red, so it stands out from them all.
#pragma once

#include <cstddef>
#include <vector>

#include "data/zones.h"
#include "grid/colour.h"
#include "views/chart_data.h"

namespace kicktab {

inline constexpr Colour kChartBackground = clWhite;
inline constexpr Colour kChartGridColour = RgbColour(230, 230, 230);
inline constexpr Colour kChartAxisColour = RgbColour(150, 150, 150);
inline constexpr Colour kChartAxisTextColour = RgbColour(90, 90, 90);
inline constexpr Colour kChartTitleColour = clBlack;
inline constexpr Colour kBaseClubColour = RgbColour(214, 0, 32);
inline constexpr int kClubLineWidth = 2;
inline constexpr int kBaseLineWidth = 5;
inline constexpr int kHighlightLineWidth = 4;

// How club i's line and names are drawn. A club picked by a click
// (ChartData::Highlighted) is drawn wider and its names bold, and every
// other club but the base club fades; the base club stays red and wide,
// wider still when it is the one picked.
struct ClubLook {
    Colour Line;
    Colour Label;
    int Width = kClubLineWidth;
    bool Bold = false;
};
ClubLook LookOf(const ChartData& chart, std::size_t i);

// The line colour of club i of the chart (its index in chart.Clubs). Other
// clubs than the base club get hues between orange and purple, spread so
// that clubs next to each other in the latest standings lie at least about
// 80 degrees of hue apart, every second one darker.
Colour ClubColour(const ChartData& chart, std::size_t i);
// A darker shade of a line colour for texts: light hues read badly on white.
Colour LabelColour(Colour line);
// The hue of a plain colour in degrees, 0 to below 360 (0 for greys).
double HueOf(Colour c);

// The light background of zone i of zones: gold for the title, greens for
// the other upper places (lighter for the larger ones), pink for the bottom.
Colour ZoneColour(const std::vector<Zone>& zones, std::size_t i);

}  // namespace kicktab
