#include "views/view_paint.h"

#include "texts/texts.h"
#include "views/grid_pane.h"

namespace kicktab {

namespace {

using K = PaintStep::Kind;

PaintStep Step(K what, int dx = 0, int dy = 0) { return PaintStep{what, dx, dy}; }
PaintStep Brush(Colour c) { return PaintStep{K::SetBrush, 0, 0, c}; }

// The two-line cells of views 16 and 51: the text starts 0.4 CellUnit in
// from the left; the games, points and goals columns are centred both ways.
CellPaint TwoLineCells(const CellPaintInput& c) {
    CellPaint p;
    if (c.Col >= 4 || ((c.Col == 2 || c.Col == 3) && c.Row == 0)) {
        p.Add(Step(K::Fill)).Add(Step(K::InsetLeft, static_cast<int>(c.CellUnit * 0.4)));
        p.Add(Step(K::Lines));
    } else if (c.Col <= 3 && c.Row >= 1) {
        p.Add(Step(K::CentredBothWays));
    }
    return p;
}

}  // namespace

CellPaint PaintPlain(const CellPaintInput&) { return {}; }

CellPaint PaintNumbersCentred(const CellPaintInput& c) {
    CellPaint p;
    if ((c.Col >= 2 && c.Row >= 1) || (c.Col >= 4 && c.Row == 0)) p.Add(Step(K::Centred));
    return p;
}

CellPaint PaintGoalDifferences(const CellPaintInput& c) {
    CellPaint p;
    if ((c.Col >= 4 && c.Row == 0) || (c.Col >= 1 && c.Col <= 3 && c.Row >= 1))
        p.Add(Step(K::Centred));
    // Differences are numbers with signs: right-aligned, 2 pixels in.
    if (c.Col >= 4 && c.Row >= 1) p.Add(Step(K::RightAligned, 2, 2));
    return p;
}

CellPaint PaintGoalMarks(const CellPaintInput& c) {
    CellPaint p = TwoLineCells(c);
    // The goal difference, right-aligned 7 pixels in.
    if (c.Col == 6) p.Add(Step(K::RightAligned, 7, 2));
    return p;
}

CellPaint PaintHomeAwayGoals(const CellPaintInput& c) { return TwoLineCells(c); }

CellPaint PaintMatchdayResults(const CellPaintInput& c) {
    CellPaint p;
    if (c.Col >= 2 && c.Row == 0) {
        p.Add(Step(K::FillAndLines));
    } else if (c.Col >= 2 && c.Row >= 1) {
        // The column of the shown matchday itself stays plain and unruled.
        if (c.Grid.Cell(c.Col, 0) == Text(TextId::HeaderShownMatchday)) return p.Add(Step(K::Stop));
        // A game's band in the colour of its column, from one club to the other.
        if (!c.Text.empty())
            p.Add(Brush(c.Col % 2 == 0 ? GameEvenColour : GameOddColour))
                .Add(Step(K::TextAt, 4, 2));
    }
    return p;
}

CellPaint PaintBaseTeamResults(const CellPaintInput& c) {
    CellPaint p;
    const bool baseRow = c.Row == c.BaseRow;
    if (baseRow) p.Add(Brush(BaseRowColour));
    if (c.Row == 0 || baseRow) p.Add(Step(K::FillAndLines));
    if (baseRow && c.Col <= 2) p.Add(Step(K::VerticallyCentred));
    return p;
}

CellPaint PaintHeadToHead(const CellPaintInput& c) {
    CellPaint p;
    if (c.Row >= 1 && c.Col >= 2 && c.Col <= 8) p.Add(Step(K::Centred));
    return p;
}

CellPaint PaintGamesAndPointsCentred(const CellPaintInput& c) {
    CellPaint p;
    if ((c.Col == 2 || c.Col == 3) && c.Row >= 1) p.Add(Step(K::Centred));
    return p;
}

CellPaint PaintStreakColours(const CellPaintInput& c) {
    CellPaint p;
    if (c.Col < 4 || c.Row < 1) return p;
    // Both games of a pair of wins (of losses) are coloured; other results
    // keep the brush the row has.
    if (c.Text == kWinStreakText)
        p.Add(Brush(WinStreakColour));
    else if (c.Text == kLossStreakText)
        p.Add(Brush(LossStreakColour));
    return p.Add(Step(K::TextAt, 0, 3));
}

CellPaint PaintCountsCentred(const CellPaintInput& c) {
    CellPaint p;
    if (c.Col >= 2 && c.Row >= 1) p.Add(Step(K::Centred));
    return p;
}

CellPaint PaintMonthlyRecord(const CellPaintInput& c) {
    CellPaint p;
    p.Add(Step(K::TextAt, 3, 2));
    if ((c.Col >= 4 && c.Row == 0) || ((c.Col == 2 || c.Col == 3) && c.Row >= 1))
        p.Add(Step(K::Centred));
    return p;
}

Colour HeatShade(double p) {
    p = p < 0 ? 0 : (p > 1 ? 1 : p);
    auto mix = [p](int to) { return static_cast<Colour>(255 - (255 - to) * p + 0.5); };
    const Colour r = mix(HeatColour & 0xFF);
    const Colour g = mix((HeatColour >> 8) & 0xFF);
    const Colour b = mix((HeatColour >> 16) & 0xFF);
    return r | (g << 8) | (b << 16);
}

CellPaint PaintShadedCentred(const CellPaintInput& c) {
    CellPaint p;
    const bool baseRow = c.Row >= 1 && c.Row == c.BaseRow;
    if (c.Shade)
        p.Add({.What = K::SetBrush, .Brush = *c.Shade});
    else if (baseRow)
        p.Add({.What = K::SetBrush, .Brush = BaseRowColour});
    if (c.Col == 0 && baseRow) p.Add(Step(K::TextAt, 2, 2));
    if (c.Col >= 2) p.Add(Step(K::Centred));
    return p;
}

// Names and dates where the other cells put them (the fixed column 0 two
// pixels in), figures centred; a cell the fill shaded (odds, the base
// team's game, a prediction) on its colour.
CellPaint PaintGameOdds(const CellPaintInput& c) {
    CellPaint p;
    if (c.Shade) p.Add(Brush(*c.Shade));
    if (c.Col >= 4)
        p.Add(Step(K::Centred));
    else if (c.Shade)
        p.Add(Step(K::TextAt, c.Col == 0 ? 2 : 0, 2));
    return p;
}

CellPaint PaintShaded(const CellPaintInput& c) {
    CellPaint p;
    if (!c.Shade) return p;
    // The text again on the shade, where the plain drawing puts it.
    return p.Add({.What = K::SetBrush, .Brush = *c.Shade})
        .Add(Step(K::TextAt, c.Col == 0 ? 2 : 0, 2));
}

}  // namespace kicktab
