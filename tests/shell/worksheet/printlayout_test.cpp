// Printing: the drawing at 1 cm to the unit in the middle of the sheet, or made smaller with
// a note of its scale when the sheet is too small; a PDF printer shows the same drawing as
// the saved PDF.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "drawingcheck.h"
#include "outsidetools.h"
#include "scriptedscene.h"
#include "shell/worksheet/picturefile.h"
#include "shell/worksheet/printlayout.h"

namespace vs {
namespace {

using test::DrawingCheck;
using test::RenderPixelsPerMm;
using test::ScriptedScene;

// Tests the placing arithmetic on its own first, then the real print path. The table cases give
// layOutOnPaper plain millimetre rectangles, so they need no printer. PdfPrinterTest prints a
// scripted scene to an A4 PDF in a temporary folder and reads the file back through pdfinfo and
// poppler at 10 render pixels to the millimetre. One test compares that page pixel by pixel with
// the saved PDF; the other works out the reduced layout again and looks for the markers where it
// puts them.
constexpr double RenderScale = RenderPixelsPerMm * MillimetresPerPixel;
const QRectF A4Portrait(0, 0, 210, 297);
const QSizeF DesignedPanelMm(171.4, 134.4);  // 857 x 672 pixels

// The tolerance absorbs rounding in the last digits only: a centred edge such as (210 - 171.4) / 2
// need not equal the literal 19.3 exactly.
void expectNear(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// Lengths are in millimetres and positions count from the paper's corner, not from the printable
// area's. The name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct PaperCase {
    const char* name;
    QSizeF picture;
    QRectF paper;
    QRectF printable;
    QRectF expectedPicture;
    double expectedScale;
};

class LayOutOnPaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(LayOutOnPaperTest, PlacesTheDrawing) {
    const PaperCase& c = GetParam();
    const PrintLayout layout = layOutOnPaper(c.picture, c.paper, c.printable);
    expectNear(layout.picture, c.expectedPicture);
    EXPECT_NEAR(layout.scale, c.expectedScale, 1e-9);
    // QRectF::contains accepts touching edges, which the case with a drawing exactly as wide as
    // the printable area depends on.
    EXPECT_TRUE(c.printable.contains(layout.picture));
    if (layout.isTrueScale()) {
        EXPECT_TRUE(layout.note.isEmpty());
    } else {
        // The note right under the drawing, across the printable width, inside it.
        EXPECT_DOUBLE_EQ(layout.note.top(), layout.picture.bottom());
        EXPECT_DOUBLE_EQ(layout.note.height(), ScaleNoteHeightMm);
        EXPECT_DOUBLE_EQ(layout.note.width(), c.printable.width());
        EXPECT_TRUE(c.printable.contains(layout.note));
    }
}

// A drawing that fits is centred on the paper: (210 - 171.4) / 2 = 19.3 and (297 - 134.4) / 2 =
// 81.3. A left margin of 30 pushes it from 19.3 to 30, while the top stays. A reduced drawing is
// centred together with its 10 mm note inside the printable area: 360 x 200 shrinks by 190 / 360
// to 190 x 105.6, so its top is 10 + (277 - 115.6) / 2, about 90.7. On the low sheet 128 - 10 =
// 118 mm are left for the height, giving a scale of about 0.878.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LayOutOnPaperTest,
    ::testing::Values(
        PaperCase{"DesignedWindowInTheMiddleOfA4", DesignedPanelMm, A4Portrait,
                  QRectF(10, 10, 190, 277), QRectF(19.3, 81.3, 171.4, 134.4), 1.0},
        PaperCase{"UnevenMarginsMoveItInside", DesignedPanelMm, A4Portrait,
                  QRectF(30, 10, 175, 277), QRectF(30, 81.3, 171.4, 134.4), 1.0},
        PaperCase{"ExactlyTheWidthStillTrueScale", QSizeF(190, 100), A4Portrait,
                  QRectF(10, 10, 190, 277), QRectF(10, 98.5, 190, 100), 1.0},
        // A maximised window's panel, 1800 x 1000 pixels: limited by the width.
        PaperCase{"WideDrawingMadeSmaller", QSizeF(360, 200), A4Portrait, QRectF(10, 10, 190, 277),
                  QRectF(10, 10 + (277 - (200 * 190.0 / 360 + 10)) / 2, 190, 200 * 190.0 / 360),
                  190.0 / 360},
        // Landscape A5 is low: limited by the height less the note's room.
        PaperCase{"LowSheetLimitedByHeight", DesignedPanelMm, QRectF(0, 0, 210, 148),
                  QRectF(10, 10, 190, 128),
                  QRectF(105 - 171.4 * (118 / 134.4) / 2, 10, 171.4 * (118 / 134.4), 118),
                  118 / 134.4}),
    [](const ::testing::TestParamInfo<PaperCase>& row) { return std::string(row.param.name); });

TEST(ScaleNoteTest, GivesTheLengthOfAUnitWithADecimalComma) {
    // The unit's length is the scale times 10 mm, rounded to one decimal: 190 / 360 gives
    // 5.277..., written as 5,3.
    EXPECT_EQ(scaleNote(190.0 / 360),
              QStringLiteral("Verkleinert: 1 Einheit = 5,3 mm (statt 1 cm)"));
    EXPECT_EQ(scaleNote(0.75), QStringLiteral("Verkleinert: 1 Einheit = 7,5 mm (statt 1 cm)"));
}

class PdfPrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString printed(const WorksheetPicture& picture, const QString& name) {
        const QString path = folder.filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        // EXPECT rather than ASSERT, because a function that returns a value cannot use ASSERT.
        // The path comes back even after a failed print, and the caller's checks on the file then
        // fail as well.
        EXPECT_TRUE(printPicture(printer, picture));
        return path;
    }

    QTemporaryDir folder;
    ScriptedScene scripted;
};

TEST_F(PdfPrinterTest, PrintsTheSamePageAsTheSavedPdfCentredOnA4) {
    const QString print = printed(scripted.picture(), QStringLiteral("druck.pdf"));
    const test::ToolRun info = test::runTool(QStringLiteral("pdfinfo"), {print});
    EXPECT_TRUE(info.output.contains(QStringLiteral("(A4)"))) << info.output.toStdString();
    const QImage page = test::popplerRendering(print, folder.filePath(QStringLiteral("druck")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 2100, 1);
    EXPECT_NEAR(page.height(), 2970, 1);

    // In the middle of the sheet: 19.3 mm from the left, 81.3 mm from the top.
    const QPoint corner(193, 813);
    DrawingCheck(page, RenderScale, corner).expectScriptedScene();

    const QString pdf = folder.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(savePicture(scripted.picture(), pdf, PictureFormat::Pdf).ok());
    const QImage saved = test::popplerRendering(pdf, folder.filePath(QStringLiteral("blatt")));
    // Both pictures are cut to 171.4 mm x 134.4 mm at 10 pixels per millimetre. The saved PDF's
    // page is rounded up to whole points, so its rendering is slightly larger than the drawing and
    // could not be compared whole.
    const QImage drawing = page.copy(QRect(corner, QSize(1714, 1344)));
    const QImage same = saved.copy(QRect(QPoint(), QSize(1714, 1344)));
    // A pixel counts as different when its red, green and blue differences add up to more than 24,
    // so faint deviations in shade are ignored. The limit below is 1714 * 1344 / 1000 = 2303
    // pixels in whole numbers, about one in a thousand.
    long differing = 0;
    for (int y = 0; y < same.height(); ++y) {
        for (int x = 0; x < same.width(); ++x) {
            const QColor a(drawing.pixel(x, y));
            const QColor b(same.pixel(x, y));
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                     std::abs(a.blue() - b.blue()) >
                                 24
                             ? 1
                             : 0;
        }
    }
    EXPECT_LT(differing, same.width() * same.height() / 1000) << differing << " pixels differ";
    // Nothing outside the drawing: the margins are white.
    EXPECT_EQ(QColor(page.pixel(100, 100)), QColor(Qt::white));
    // This point lies 250 mm down the sheet, below the drawing's lower edge at 81.3 + 134.4 =
    // 215.7 mm.
    EXPECT_EQ(QColor(page.pixel(1050, 2500)), QColor(Qt::white));
}

TEST_F(PdfPrinterTest, ADrawingTooLargeForTheSheetIsMadeSmallerWithANote) {
    // A maximised window's panel: 1800 x 1000 pixels, 36 cm wide at true scale.
    const WorksheetPicture wide{QSize(1800, 1000), scripted.picture().draw, {}};
    // The picture borrows the scripted scene's draw function and changes just the size, so the
    // markers keep their pixel positions in the larger panel.
    const QString print = printed(wide, QStringLiteral("gross.pdf"));
    const QString text = test::popplerText(print);
    EXPECT_TRUE(text.contains(QStringLiteral("Verkleinert: 1 Einheit = "))) << text.toStdString();
    const QImage page = test::popplerRendering(print, folder.filePath(QStringLiteral("gross")));
    ASSERT_FALSE(page.isNull());
    // This printer prints nothing; it is asked for its printable area. The expected place is right
    // as long as its margins agree with those of the printer in printed().
    QPrinter a4(QPrinter::HighResolution);
    a4.setPageSize(QPageSize(QPageSize::A4));
    const QRectF printable = a4.pageLayout().paintRect(QPageLayout::Millimeter);
    const PrintLayout layout =
        layOutOnPaper(QSizeF(wide.size) * MillimetresPerPixel, A4Portrait, printable);
    ASSERT_FALSE(layout.isTrueScale());
    // With 190 mm of printable width the scale would be 190 / 360, leaving about 1.06 render
    // pixels for a drawing pixel instead of 2. The marker at (500, 120) would then lie about 528
    // pixels right of the layout's corner and 127 below it.
    const DrawingCheck check(page, RenderScale * layout.scale,
                             layout.picture.topLeft() * RenderPixelsPerMm);
    for (const QPoint p : ScriptedScene::PointMarks) {
        EXPECT_TRUE(check.is(p.x(), p.y(), clRed, 40)) << p.x() << "," << p.y();
    }
}

}  // namespace
}  // namespace vs
