#pragma once

#include "shell/worksheet/worksheetpicture.h"

class QWidget;

namespace vs {

class LessonEngine;
class WorksheetActions;

// The one place where worksheets meet the lesson: the drawing as the window shows it now (the
// paint box's part of the drawing panel, with the aids that are on, the figure, its image and
// the arrows), taken as a copy so that drawing it again and again leaves the lesson alone.
WorksheetPicture currentPicture(const LessonEngine& engine);

// Puts Ctrl+S and Ctrl+P on `window`, saving and printing the engine's drawing, or while the
// pupil practises the series' sheets. Call once; the engine must outlive the window's actions.
WorksheetActions* setUpWorksheets(QWidget& window, const LessonEngine& engine);

}  // namespace vs
