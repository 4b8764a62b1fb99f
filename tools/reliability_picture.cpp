/*
 * Renders the reliability diagram with QPainter into an in-memory image, encodes it as PNG and
 * hands the bytes to SavePicture. DrawFrame lays out the background, band, grid, diagonal and
 * labels. DrawBins then places each non-empty bin at its mean predicted probability and observed
 * frequency, both mapped to pixels by ReliabilityPixel.
 */
#include "tools/reliability_picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <optional>

#include "ui/picture_export.h"

namespace kicktab {
namespace {

constexpr int kSize = 560;  // the picture is square
constexpr int kLeft = 60;   // room for the axes' labels
constexpr int kTop = 40;    // room for the title
// The plot square is 470 pixels, leaving 30 on the right and, below kTop + 470, 50 at the bottom
// for the axis labels.
constexpr int kPlot = kSize - kLeft - 30;
constexpr int64_t kSolidPairs = 200;  // a bin this full is drawn filled

QPointF At(double predicted, double observed) {
    const PicturePoint p = ReliabilityPixel(predicted, observed);
    return {p.X, p.Y};
}

void DrawFrame(QPainter& p) {
    p.fillRect(QRect(0, 0, kSize, kSize), Qt::white);
    // A band of 3 points either side of the diagonal: where a bin should lie.
    QPainterPath band;
    band.moveTo(At(0, 0.03));
    band.lineTo(At(0.97, 1));
    band.lineTo(At(1, 1));
    band.lineTo(At(1, 0.97));
    band.lineTo(At(0.03, 0));
    band.lineTo(At(0, 0));
    band.closeSubpath();
    p.fillPath(band, QColor(225, 235, 250));
    p.setPen(QPen(QColor(220, 220, 220), 1));
    for (int i = 0; i <= 10; ++i) {
        p.drawLine(At(i / 10.0, 0), At(i / 10.0, 1));
        p.drawLine(At(0, i / 10.0), At(1, i / 10.0));
    }
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(At(0, 0), At(1, 1));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(At(0, 1), At(1, 0)));
    for (int i = 0; i <= 10; i += 2) {
        const QString label = QString::number(i / 10.0, 'f', 1);
        p.drawText(QRectF(At(i / 10.0, 0) + QPointF(-20, 4), QSizeF(40, 16)), Qt::AlignCenter,
                   label);
        p.drawText(QRectF(At(0, i / 10.0) + QPointF(-44, -8), QSizeF(38, 16)),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
    p.drawText(QRectF(0, kSize - 30, kSize, 20), Qt::AlignCenter, "predicted probability");
    // save and restore confine the rotation to the vertical axis label.
    p.save();
    p.translate(14, kSize / 2.0);
    p.rotate(-90);
    p.drawText(QRectF(-kSize / 2.0, -10, kSize, 20), Qt::AlignCenter, "observed frequency");
    p.restore();
}

void DrawBins(QPainter& p, const Reliability& bins) {
    // Starting at one keeps the radius division finite when every bin is empty.
    int64_t most = 1;
    for (const ReliabilityBin& b : bins) most = std::max(most, b.Pairs);
    p.setRenderHint(QPainter::Antialiasing);
    // The line joins the bins that hold enough pairs to say something.
    QPolygonF line;
    for (const ReliabilityBin& b : bins)
        if (b.Pairs >= kSolidPairs) line << At(b.Predicted / b.Pairs, b.Observed / b.Pairs);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawPolyline(line);
    for (const ReliabilityBin& b : bins) {
        // Skipping empty bins also keeps the divisions below from being by zero.
        if (b.Pairs == 0) continue;
        // The radius runs from 3 to 15 pixels with the square root of the bin's share of the
        // fullest bin: a quarter of it gives 3 + 12 * 0.5 = 9.
        const double radius = 3 + 12 * std::sqrt(static_cast<double>(b.Pairs) / most);
        const QPointF centre = At(b.Predicted / b.Pairs, b.Observed / b.Pairs);
        p.setBrush(b.Pairs >= kSolidPairs ? QColor(200, 40, 40, 160) : QColor(255, 255, 255));
        p.drawEllipse(centre, radius, radius);
        p.drawText(QRectF(centre + QPointF(radius + 3, -8), QSizeF(80, 16)),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::number(b.Pairs));
    }
}

}  // namespace

PicturePoint ReliabilityPixel(double predicted, double observed) {
    // (0.5, 0.5) maps to (60 + 235, 40 + 235) = (295, 275); observed is flipped so that 1 is at
    // the top.
    return {kLeft + predicted * kPlot, kTop + (1 - observed) * kPlot};
}

Status WriteReliabilityPicture(const Reliability& bins, const std::string& file) {
    // Fonts need a GUI application; on the offscreen platform, since a
    // picture needs no display (a caller such as a test may have its own).
    char name[] = "kicktab-evaluate";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    // QGuiApplication keeps references to argc and argv, so they are mutable locals declared
    // before app, which is destroyed first on return.
    char* argv[] = {name, platformOption, offscreen, nullptr};
    int argc = 3;
    std::optional<QGuiApplication> app;
    // An existing application is reused; one made here lives only until the function returns.
    if (!QCoreApplication::instance()) app.emplace(argc, argv);

    QImage image(kSize, kSize, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setFont(ChartFont(13));
        DrawFrame(p);
        DrawBins(p, bins);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 8, kSize, 20), Qt::AlignCenter,
                   "Reliability: predicted against observed, 10 bins (filled: 200 or more)");
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return Status::Failure(StatusCode::PictureNotEncoded, file);
    return SavePicture(file,
                       std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kicktab
