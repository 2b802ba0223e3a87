#pragma once

#include <QString>

#include "core/practice/practiceseries.h"
#include "core/worksheet/practicesheet.h"
#include "shell/worksheet/picturefile.h"

class QPrinter;

namespace vs {

// The task sheet and the solution sheet of a practice series on paper, laid out by the core for
// the screen's fonts: PDF files of A4 pages at true scale, or a print job.
struct PracticeSheets {
    PracticeSheet tasks;
    PracticeSheet solutions;
};

PracticeSheets practiceSheets(const PracticeSeries& series);

// The solution sheet's file beside the task sheet's: the task sheet's name with a hyphen and
// the catalogue's practice.sheet.fileSuffix before its extension.
QString solutionSheetPath(const QString& taskSheetPath);

// Writes the sheet's pages as a PDF file, through a temporary file as every save does.
SaveResult saveSheetPdf(const PracticeSheet& sheet, const QString& path);

// Saves the task sheet as `taskSheetPath` and the solution sheet beside it; the first failure
// ends it.
SaveResult savePracticeSheets(const PracticeSheets& sheets, const QString& taskSheetPath);

// Prints the task sheet's pages, then the solution sheet's, at true scale on the printer's
// paper. False if the printer could not be started.
bool printPracticeSheets(QPrinter& printer, const PracticeSheets& sheets);

}  // namespace vs
