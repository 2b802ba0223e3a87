/*
 * Lays out a practice series as a task sheet and a solution sheet, then saves them as two PDF
 * files or prints them as one job. Both routes go through paintPages(), which needs only the
 * device's dots per millimetre and a way to start a new page. Each PDF is completed in memory
 * before saveFileBytes() puts it in place, so a failure while painting leaves the target
 * untouched.
 */
#include "shell/worksheet/practicesheets.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "core/worksheet/paperscale.h"
#include "shell/widgets/qttext.h"
#include "shell/worksheet/paintercanvas.h"
#include "shell/worksheet/screentextmeasure.h"

namespace vs {
namespace {

constexpr int PdfResolution = 600;

// Draws the sheet's pages on a paint device whose pages the painter starts at the paper's
// corner, one page after another.
template <typename NextPage>
void paintPages(QPainter& painter, const PracticeSheet& sheet, double dotsPerMm,
                NextPage&& nextPage) {
    for (int page = 0; page < sheet.pages; ++page) {
        // An active painter already stands on its first page, so a sheet of three pages asks for a
        // new one only twice.
        if (page > 0) {
            nextPage();
        }
        // Saving and restoring keeps the scale from multiplying page by page, and preserves any
        // shift the caller has set.
        painter.save();
        painter.scale(dotsPerMm * MillimetresPerPixel, dotsPerMm * MillimetresPerPixel);
        PainterCanvas canvas(painter);
        drawSheetPage(canvas, sheet, page);
        painter.restore();
    }
}

}  // namespace

PracticeSheets practiceSheets(const PracticeSeries& series) {
    ScreenTextMeasure measure;
    return {practiceSheet(series.code(), series.tasks(), false, measure),
            practiceSheet(series.code(), series.tasks(), true, measure)};
}

QString solutionSheetPath(const QString& taskSheetPath) {
    const QFileInfo file(taskSheetPath);
    // Only the last dot separates the ending: "a.b.pdf" gives the base "a.b" and the suffix "pdf",
    // while a plain "a" gets "pdf" added. The new file stays in the task sheet's folder.
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("pdf") : file.suffix();
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('-') +
                               qtText(TextId::PracticeSheetFileSuffix) + QLatin1Char('.') + suffix);
}

SaveResult saveSheetPdf(const PracticeSheet& sheet, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Millimeter));
        writer.setTitle(
            qtText(sheet.solutions ? TextId::PracticeSheetSolutions : TextId::PracticeSheetTasks));
        writer.setCreator(qtText(TextId::ProgramName));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {SaveFailure::TooLarge,
                    saveFailureMessage(SaveFailure::TooLarge, path, QFileInfo::exists(path),
                                       PictureFormat::Pdf)};
        }
        // At 600 dots per inch this is about 23.6 dots per millimetre.
        paintPages(painter, sheet, PdfResolution / MillimetresPerInch,
                   [&writer] { writer.newPage(); });
        painter.end();
    }
    // The block above has ended by now, so painter and writer are gone and the bytes are complete.
    return saveFileBytes(bytes, path, PictureFormat::Pdf);
}

SaveResult savePracticeSheets(const PracticeSheets& sheets, const QString& taskSheetPath) {
    // The tasks go first, and if they fail no solutions are written. If only the solutions fail,
    // the new task file remains and the result describes the second file.
    const SaveResult tasks = saveSheetPdf(sheets.tasks, taskSheetPath);
    if (!tasks.ok()) {
        return tasks;
    }
    return saveSheetPdf(sheets.solutions, solutionSheetPath(taskSheetPath));
}

bool printPracticeSheets(QPrinter& printer, const PracticeSheets& sheets) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The painter starts at the printable area's corner; the sheets are drawn from the paper's.
    const QPageLayout page = printer.pageLayout();
    const double dotsPerMm = printer.resolution() / MillimetresPerInch;
    // The shift is in device dots and so comes before any scaling: with a printable area starting
    // at (100, 80), the origin moves by (-100, -80) to the paper's corner.
    painter.translate(-page.paintRectPixels(printer.resolution()).topLeft());
    const auto next = [&printer] { printer.newPage(); };
    paintPages(painter, sheets.tasks, dotsPerMm, next);
    // paintPages() starts no page before its first, so without this call the solutions would be
    // printed over the last task page.
    next();
    paintPages(painter, sheets.solutions, dotsPerMm, next);
    return painter.end();
}

}  // namespace vs
