#pragma once

#include "shell/worksheet/worksheetpicture.h"

namespace vs {

class TFInter;
class WorksheetActions;

// The one place where worksheets meet the lesson window: the drawing as the window shows it
// now (the paint box's part of the drawing panel, with the aids that are on, the figure, its
// image and the arrows), taken as a copy so that drawing it again and again leaves the
// lesson alone.
WorksheetPicture currentPicture(TFInter& window);

// Puts Ctrl+S "Bild speichern …" and Ctrl+P "Drucken …" on the window. Call once.
WorksheetActions* setUpWorksheets(TFInter& window);

}  // namespace vs
