#pragma once

#include <QImage>
#include <QString>

#include "shell/worksheet/worksheetpicture.h"

class QIODevice;

namespace vs {

// The kinds of file a drawing can be saved as. PNG comes at true scale in print quality or
// pixel for pixel as on the screen; SVG and PDF are vectors at true scale. A figure file keeps
// the figure itself, for opening it again (Ctrl+O) here or in the browser.
enum class PictureFormat { Png, ScreenPng, Svg, Pdf, Figure };

// The file name ending of a format, without the first dot: "png", ..., "figur.json".
QString suffixOf(PictureFormat format);

// The drawing as a PNG image at 300 dpi, 1 cm to the unit; null if the picture is empty or
// too large to hold in memory.
QImage printQualityImage(const WorksheetPicture& picture);

// The drawing pixel for pixel as the screen shows it, marked as 127 dpi so that programs that
// place images by their resolution put it on paper at 1 cm to the unit.
QImage screenImage(const WorksheetPicture& picture);

// Writes the drawing to `device` (open for writing). False if an image could not be made or
// written; a device error is the device's to report.
bool writePicture(const WorksheetPicture& picture, PictureFormat format, QIODevice& device);

}  // namespace vs
