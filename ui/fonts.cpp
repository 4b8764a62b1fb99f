/*
 * Maps the faces the windows were designed with to faces installed here, and builds QFonts in them
 * with fallback families, pixel heights and, for the result grids, a bold face at a point size.
 */
#include "ui/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace kicktab {

QString InstalledFace(const QString& designedFace) {
    if (designedFace == QStringLiteral("ＭＳ 明朝")) return QStringLiteral("IPAMincho");
    if (designedFace == QStringLiteral("ＭＳ ゴシック")) return QStringLiteral("IPAGothic");
    if (designedFace == QStringLiteral("ＭＳ Ｐゴシック") ||
        designedFace == QStringLiteral("メイリオ"))
        return QStringLiteral("IPAPGothic");
    if (designedFace == QStringLiteral("Tahoma")) return QStringLiteral("DejaVu Sans");
    return designedFace;
}

QFont DesignedFont(const QString& designedFace, int pixelHeight, bool bold) {
    QFont font(InstalledFace(designedFace));
    // Japanese faces fall back to the IPA gothic, Latin ones to any sans.
    font.setFamilies(QStringList{InstalledFace(designedFace), QStringLiteral("IPAPGothic"),
                                 QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // The design's negative heights become positive, so -11 gives 11, and max turns a height of 0
    // into 1 pixel.
    font.setPixelSize(std::max(1, std::abs(pixelHeight)));
    font.setBold(bold);
    return font;
}

QFont ResultGridFont(int pointSize) {
    QFont font = DesignedFont(QStringLiteral("ＭＳ 明朝"), 12, true);
    // The point size replaces the 12-pixel height DesignedFont set; a size of 0 or below gives 9
    // points.
    font.setPointSize(pointSize > 0 ? pointSize : 9);
    return font;
}

}  // namespace kicktab
