// The sheets of a practice series on paper, as the programs outside Qt see them: poppler reads
// both PDF files (the pages' texts with the code and every task, the first page drawn at true
// scale) and librsvg draws a page of the core's SVG.
#include "shell/worksheet/practicesheets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/practice/seriescode.h"
#include "outsidetools.h"
#include "shell/app/desktopwindow.h"
#include "shell/worksheet/screentextmeasure.h"

namespace vs {
namespace {

using test::RenderPixelsPerMm;

const std::string Code = "442K-XE7";

class PracticeSheetsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    PracticeSeries series{*readSeriesCode(Code).settings};
    PracticeSheets sheets = practiceSheets(series);
    QTemporaryDir folder;
};

// The columns of a row of the picture whose pixel has `colour`.
std::vector<int> columnsOf(const QImage& image, int row, QRgb colour) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, row) & 0xFFFFFFU) == colour) {
            columns.push_back(x);
        }
    }
    return columns;
}

TEST_F(PracticeSheetsTest, BothSheetsAreSavedAsPdfsWithTheCodeAndEveryTask) {
    const QString path = folder.filePath(QStringLiteral("reihe.pdf"));
    const SaveResult result = savePracticeSheets(sheets, path);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    const QString solutionPath = folder.filePath(QStringLiteral("reihe-Lösungen.pdf"));
    ASSERT_EQ(solutionSheetPath(path), solutionPath);
    ASSERT_TRUE(QFile::exists(solutionPath));

    // The fonts write "fi" as one ligature glyph; compatibility normalisation reads it as two
    // letters.
    const QString tasks = test::popplerText(path).normalized(QString::NormalizationForm_KC);
    const QString pages = QString::number(sheets.tasks.pages);
    for (int page = 1; page <= sheets.tasks.pages; ++page) {
        EXPECT_TRUE(tasks.contains(
            QStringLiteral("Aufgabenblatt · Code 442K-XE7 · Seite %1 von %2").arg(page).arg(pages)))
            << tasks.toStdString();
    }
    for (const char* heading :
         {"Aufgabe 1: Bild zeichnen", "Aufgabe 2: Urbild finden", "Aufgabe 3: Verschiebung finden",
          "Aufgabe 4: Koordinaten", "Aufgabe 5: Koordinaten"}) {
        EXPECT_TRUE(tasks.contains(QString::fromUtf8(heading))) << heading;
    }
    const QString solutions =
        test::popplerText(solutionPath).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(solutions.contains(QStringLiteral("Lösungsblatt · Code 442K-XE7 · Seite 1")));
    EXPECT_EQ(solutions.count(QStringLiteral("Lösung:")), 5) << solutions.toStdString();

    // The first page drawn by poppler: A4, the paper's squares 5 mm apart, a centimetre's
    // lines 1 cm apart, the figure's red points.
    const QImage page = test::popplerRendering(path, folder.filePath(QStringLiteral("seite")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210 * RenderPixelsPerMm, 1);
    EXPECT_NEAR(page.height(), 297 * RenderPixelsPerMm, 1);
    const SheetTask& first = sheets.tasks.places.front();
    const int row = static_cast<int>((first.field.y + 12) * 0.2 * RenderPixelsPerMm);
    std::vector<int> centimetres = columnsOf(page, row, 0xC8C8C8U);
    ASSERT_GE(centimetres.size(), 4U);
    for (std::size_t i = 1; i < centimetres.size(); ++i) {
        const int apart = centimetres[i] - centimetres[i - 1];
        EXPECT_TRUE(apart <= 2 || std::abs(apart - 10 * RenderPixelsPerMm) <= 2)
            << "lines at " << centimetres[i - 1] << " and " << centimetres[i];
    }
    int red = 0;
    for (int y = 0; y < page.height(); y += 2) {
        red += static_cast<int>(columnsOf(page, y, 0xFF0000U).size());
    }
    EXPECT_GT(red, 100) << "the figure's points";
}

TEST_F(PracticeSheetsTest, APageOfTheSolutionSheetAsSvgIsDrawnByLibrsvg) {
    ScreenTextMeasure measure;
    const QString svg = folder.filePath(QStringLiteral("loesung.svg"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(practiceSheetSvg(sheets.solutions, 0, measure)));
    file.close();
    const QImage page = test::rsvgRendering(svg, folder.filePath(QStringLiteral("loesung.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 210 * RenderPixelsPerMm, 1);
    EXPECT_NEAR(page.height(), 297 * RenderPixelsPerMm, 1);
    int green = 0;
    for (int y = 0; y < page.height(); y += 2) {
        green += static_cast<int>(columnsOf(page, y, 0x008000U).size());
    }
    EXPECT_GT(green, 100) << "the solution's arrows and dotted image";
}

// While the pupil practises, Ctrl+S saves the series' two sheets instead of the drawing.
class PracticeSheetsWindowTest : public test::DesktopWindowTest {};

TEST_F(PracticeSheetsWindowTest, CtrlSInPracticeSavesTheTaskSheetAndTheSolutionSheet) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    window.engine().openSeries(Code);
    window.Darstellung();
    type(Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        dialog = window.findChild<QFileDialog*>(QStringLiteral("SaveSheetsDialog"));
        return dialog != nullptr && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Aufgabenblatt und Lösungsblatt speichern"));
    EXPECT_EQ(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1),
              QStringLiteral("442K-XE7.pdf"))
        << "named by the code";
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(folder.filePath(QStringLiteral("klasse7b")));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(test::waitUntil(
        [&] { return QFile::exists(folder.filePath(QStringLiteral("klasse7b-Lösungen.pdf"))); }));
    EXPECT_TRUE(test::popplerText(folder.filePath(QStringLiteral("klasse7b.pdf")))
                    .contains(QStringLiteral("Code 442K-XE7")));
}

}  // namespace
}  // namespace vs
