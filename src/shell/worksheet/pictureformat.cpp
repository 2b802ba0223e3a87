/*
 * Turns a picture into the bytes of one file format, with writePicture() as the dispatcher that
 * first refuses an empty picture. SVG text comes from the core, PDF and print-quality PNG replay
 * the picture's draw function on a scaled painter through drawOn(), and the screen PNG replays it
 * unscaled on a QImageCanvas. The figure format stores the figure's data and draws nothing.
 */
#include "shell/worksheet/pictureformat.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <string>

#include "core/figure/figurefile.h"
#include "core/worksheet/lessondrawing.h"
#include "shell/scene/qimagecanvas.h"
#include "shell/widgets/qttext.h"
#include "shell/worksheet/paintercanvas.h"
#include "shell/worksheet/screentextmeasure.h"

namespace vs {

namespace {

constexpr double PointsPerInch = 72.0;
// The PDF writer's device units; the page itself is in points.
constexpr int PdfDotsPerInch = 1200;

// The caller must scale the painter first: both the clip and the drawing are in picture pixels.
// The clip cuts off what runs past the picture, which matters where rounding has made the page or
// image slightly larger than the drawing.
void drawOn(QPainter& painter, const WorksheetPicture& picture) {
    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    PainterCanvas canvas(painter);
    picture.draw(canvas);
}

bool writeSvg(const WorksheetPicture& picture, QIODevice& device) {
    // The core writes the document; Qt only measures the texts, as the screen shows them.
    ScreenTextMeasure measure;
    const std::string svg =
        worksheetSvg({{picture.size.width(), picture.size.height()}, picture.draw}, measure);
    // A short count is a failure too, not only the -1 of an error.
    return device.write(svg.data(), static_cast<qint64>(svg.size())) ==
           static_cast<qint64>(svg.size());
}

bool writePdf(const WorksheetPicture& picture, QIODevice& device) {
    QPdfWriter pdf(&device);
    pdf.setResolution(PdfDotsPerInch);
    pdf.setTitle(qtText(TextId::ProgramName));
    pdf.setCreator(qtText(TextId::ProgramName));
    // A page of whole points, never smaller than the drawing; the drawing's own scale does not
    // depend on the rounding.
    const double points = PointsPerInch / MillimetresPerInch * MillimetresPerPixel;
    // The small subtraction absorbs floating-point noise before rounding up: 144.0000000001 points
    // stays 144 instead of becoming 145, while 144.2 still becomes 145.
    const QSize pagePoints(static_cast<int>(std::ceil(picture.size.width() * points - 1e-9)),
                           static_cast<int>(std::ceil(picture.size.height() * points - 1e-9)));
    // ExactMatch stops Qt from replacing the size with a standard page that is merely close; with
    // no margins the painter's origin is the page corner.
    pdf.setPageLayout(QPageLayout(QPageSize(pagePoints, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const double scale = dotsPerPixel(PdfDotsPerInch);
    painter.scale(scale, scale);
    drawOn(painter, picture);
    // Ending the painter completes the document, so its result counts as part of the writing.
    return painter.end();
}

}  // namespace

QString suffixOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Svg:
            return QStringLiteral("svg");
        case PictureFormat::Pdf:
            return QStringLiteral("pdf");
        case PictureFormat::Figure:
            return QStringLiteral("figur.json");
        // Both PNG kinds share one ending, so a file name alone does not tell them apart.
        case PictureFormat::Png:
        case PictureFormat::ScreenPng:
            break;
    }
    return QStringLiteral("png");
}

QImage printQualityImage(const WorksheetPicture& picture) {
    if (picture.isEmpty()) {
        return {};
    }
    const double scale = dotsPerPixel(PngDotsPerInch);
    const BoxSize dots =
        dotsAtTrueScale({picture.size.width(), picture.size.height()}, PngDotsPerInch);
    QImage image(QSize(dots.width, dots.height), QImage::Format_RGB32);
    // QImage reports a size it cannot allocate by being null, and callers receive that null image
    // as the failure.
    if (image.isNull()) {
        return {};
    }
    // A new QImage holds uninitialised pixels, so the paper has to be painted before the drawing.
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre(PngDotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(PngDotsPerInch));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    drawOn(painter, picture);
    return image;
}

QImage screenImage(const WorksheetPicture& picture) {
    if (picture.isEmpty()) {
        return {};
    }
    QImage image(picture.size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    image.setDotsPerMeterX(dotsPerMetre(ScreenDotsPerInch));
    image.setDotsPerMeterY(dotsPerMetre(ScreenDotsPerInch));
    // Neither scale nor clip is needed here, because the image has exactly the picture's size and
    // one picture pixel is one image pixel.
    QImageCanvas canvas;
    canvas.begin(&image);
    picture.draw(canvas);
    canvas.end();
    return image;
}

bool writePicture(const WorksheetPicture& picture, PictureFormat format, QIODevice& device) {
    if (picture.isEmpty()) {
        return false;
    }
    switch (format) {
        case PictureFormat::Svg:
            return writeSvg(picture, device);
        case PictureFormat::Pdf:
            return writePdf(picture, device);
        case PictureFormat::Png: {
            const QImage image = printQualityImage(picture);
            // The format is named because a device has no file name to derive it from.
            return !image.isNull() && image.save(&device, "PNG");
        }
        case PictureFormat::ScreenPng: {
            const QImage image = screenImage(picture);
            return !image.isNull() && image.save(&device, "PNG");
        }
        case PictureFormat::Figure: {
            const std::string text = writeFigure(picture.figure);
            const auto size = static_cast<qint64>(text.size());
            return device.write(text.data(), size) == size;
        }
    }
    return false;
}

}  // namespace vs
