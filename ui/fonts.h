// The Windows font faces the windows were designed with, mapped to the
// Japanese fonts installed here (the IPA fonts), so that sizes and the look
// stay close to the design.
#pragma once

#include <QFont>
#include <QString>

namespace kicktab {

// "ＭＳ 明朝" -> IPAMincho, "ＭＳ ゴシック" -> IPAGothic, "ＭＳ Ｐゴシック" and
// "メイリオ" -> IPAPGothic, "Tahoma" -> a sans-serif face; any other name is
// returned unchanged. The name is UTF-8.
QString InstalledFace(const QString& designedFace);

// A font of the designed face at a height in pixels (the design's negative
// heights, e.g. -11, are the same size as 11), optionally bold.
QFont DesignedFont(const QString& designedFace, int pixelHeight, bool bold = false);

// The result grids' font: bold "ＭＳ 明朝" at the settings' point size (the
// grid font size; 9 when it is not above 0). Widths are measured in it
// too, so a picture made apart from the window fits its columns alike.
QFont ResultGridFont(int pointSize);

}  // namespace kicktab
