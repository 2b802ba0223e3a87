/*
 * Places a drawing on a sheet in millimetres, then paints it on one printer page. printPicture
 * converts the picture's pixels to millimetres and hands them, with the paper and printable
 * rectangles, to layOutOnPaper, whose result fixes the painter's transform. Only a drawing made
 * smaller gets a second step, in plain printer dots, for the text from scaleNote. An empty layout
 * is rejected before the printer is started.
 */
#include "shell/worksheet/printlayout.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "shell/widgets/qttext.h"
#include "shell/worksheet/paintercanvas.h"

namespace vs {

namespace {

constexpr int NotePointSize = 10;

// Moves `box` the least distance that brings it inside `area` (it must fit).
QRectF movedInside(QRectF box, const QRectF& area) {
    // std::clamp needs a lower bound that is not above the upper one, so the box may not be larger
    // than the area; layOutOnPaper checks this before it calls.
    box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
    box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
    return box;
}

}  // namespace

PrintLayout layOutOnPaper(QSizeF pictureMm, QRectF paperMm, QRectF printableMm) {
    PrintLayout layout;
    if (pictureMm.isEmpty() || printableMm.isEmpty()) {
        return layout;
    }
    // The note's height does not count here: a drawing that just fills the printable area still
    // prints at true scale, without a note.
    if (pictureMm.width() <= printableMm.width() && pictureMm.height() <= printableMm.height()) {
        QRectF box(QPointF(), pictureMm);
        box.moveCenter(paperMm.center());
        layout.picture = movedInside(box, printableMm);
        return layout;
    }
    // Made smaller: the drawing and the note under it as one block in the printable area.
    const double roomHeight = std::max(printableMm.height() - ScaleNoteHeightMm, 1.0);
    // The tighter direction decides. In a printable area of 190 x 277 mm a drawing of 380 x 200 mm
    // gets min(190/380, 267/200) = 0.5, shows as 190 x 100 mm and makes a block 110 mm high.
    layout.scale =
        std::min(printableMm.width() / pictureMm.width(), roomHeight / pictureMm.height());
    const QSizeF shown = pictureMm * layout.scale;
    QRectF block(QPointF(), QSizeF(printableMm.width(), shown.height() + ScaleNoteHeightMm));
    block.moveCenter(printableMm.center());
    layout.picture = QRectF(QPointF(0, block.top()), shown);
    layout.picture.moveLeft(printableMm.center().x() - shown.width() / 2.0);
    layout.note = QRectF(block.left(), layout.picture.bottom(), block.width(), ScaleNoteHeightMm);
    return layout;
}

QString scaleNote(double scale) {
    // One decimal, kept when it is 0, with the chosen language's decimal separator.
    QString length = QString::number(MillimetresPerUnit * scale, 'f', 1);
    length.replace(QLatin1Char('.'), qtText(decimalSeparator()));
    return qtText(TextId::PrintScaleNote).arg(length);
}

bool printPicture(QPrinter& printer, const WorksheetPicture& picture) {
    if (picture.isEmpty()) {
        return false;
    }
    const QPageLayout page = printer.pageLayout();
    const QRectF paper = page.fullRect(QPageLayout::Millimeter);
    const QRectF printable = page.paintRect(QPageLayout::Millimeter);
    const QSizeF pictureMm = QSizeF(picture.size) * MillimetresPerPixel;
    const PrintLayout layout = layOutOnPaper(pictureMm, paper, printable);
    if (layout.picture.isEmpty()) {
        return false;
    }

    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter starts at the printable area's corner, in whole dots of the printer; the
    // drawing is placed from the paper's corner, in millimetres.
    const double dotsPerMm = printer.resolution() / MillimetresPerInch;
    const QPointF origin = page.paintRectPixels(printer.resolution()).topLeft();
    // Qt applies the transform set last to a point first: pixels become millimetres, move to their
    // place in the layout, become dots and are then shifted from the paper's corner. Another order
    // would scale the offsets as well.
    painter.translate(-origin);
    painter.scale(dotsPerMm, dotsPerMm);
    painter.translate(layout.picture.topLeft());
    painter.scale(MillimetresPerPixel * layout.scale, MillimetresPerPixel * layout.scale);
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    PainterCanvas canvas(painter);
    picture.draw(canvas);
    painter.restore();

    if (!layout.isTrueScale()) {
        // The mapping from millimetres to dots is repeated by hand because the text is drawn
        // without a transform: a font size in points already follows the printer's resolution, and
        // the millimetre scale would enlarge it again.
        const QRectF note(layout.note.topLeft() * dotsPerMm - origin,
                          layout.note.size() * dotsPerMm);
        painter.resetTransform();
        painter.setClipping(false);
        QFont font;
        font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(NotePointSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(note, Qt::AlignHCenter | Qt::AlignVCenter, scaleNote(layout.scale));
    }
    return painter.end();
}

}  // namespace vs
