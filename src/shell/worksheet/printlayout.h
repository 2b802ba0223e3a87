#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include "shell/worksheet/worksheetpicture.h"

class QPrinter;

namespace vs {

// Where a drawing goes on a sheet of paper, all in millimetres from the paper's top-left
// corner. At true scale (1 cm to the unit) it stands in the middle of the paper, moved inside
// the printable area where the margins are uneven. A drawing too large for the printable area
// is made smaller to fit, and a note of its scale goes under it.
struct PrintLayout {
    QRectF picture;
    double scale = 1.0;  // 1 at true scale, less when made smaller
    QRectF note;         // empty at true scale

    bool isTrueScale() const { return scale >= 1.0; }
};

// Height kept free under a drawing that was made smaller, for the note of its scale.
inline constexpr double ScaleNoteHeightMm = 10.0;

PrintLayout layOutOnPaper(QSizeF pictureMm, QRectF paperMm, QRectF printableMm);

// The note under a drawing printed at `scale` of its true size, such as
// "Verkleinert: 1 Einheit = 7,5 mm (statt 1 cm)".
QString scaleNote(double scale);

// Prints the drawing on one page of `printer` as laid out above. False if the printer could
// not be started.
bool printPicture(QPrinter& printer, const WorksheetPicture& picture);

}  // namespace vs
