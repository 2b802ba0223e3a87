// Each file format, saved from a scripted scene and read back by programs outside Qt: the
// axes, markers and millimetre paper where the scene puts them, at 1 cm to the unit.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

#include "drawingcheck.h"
#include "outsidetools.h"
#include "scriptedscene.h"
#include "shell/scene/qimagecanvas.h"
#include "shell/worksheet/picturefile.h"

namespace vs {
namespace {

using test::DrawingCheck;
using test::RenderPixelsPerMm;
using test::runTool;
using test::ScriptedScene;
using test::ToolRun;

// Render pixels per pixel of the drawing: 0.2 mm at 10 pixels to the millimetre.
constexpr double RenderScale = RenderPixelsPerMm * MillimetresPerPixel;

class PictureFormatTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString saved(const QString& name, PictureFormat format) {
        const QString path = folder.filePath(name);
        const SaveResult result = savePicture(scripted.picture(), path, format);
        EXPECT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }

    // Consecutive distances between the starts in millimetres of the rendering.
    static std::vector<double> gapsInMm(const std::vector<int>& starts) {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < starts.size(); ++i) {
            gaps.push_back((starts[i] - starts[i - 1]) / RenderPixelsPerMm);
        }
        return gaps;
    }

    // Unit lines 10 mm apart and fine lines 2 mm apart, measured in the rendering.
    static void expectTrueScale(const DrawingCheck& check) {
        const std::vector<int> units = check.runStarts(41, 0, 340, test::MmCoarse);
        ASSERT_EQ(units.size(), 7U);  // columns 36, 86, ..., 336
        EXPECT_NEAR(units.front() / RenderPixelsPerMm,
                    ScriptedScene::FirstUnitLine * MillimetresPerPixel, 0.1);
        for (const double gap : gapsInMm(units)) {
            EXPECT_DOUBLE_EQ(gap, MillimetresPerUnit);
        }
        const std::vector<int> fine = check.runStarts(41, 0, 30, test::MmFine);
        ASSERT_EQ(fine.size(), 3U);  // columns 6, 16, 26
        for (const double gap : gapsInMm(fine)) {
            EXPECT_DOUBLE_EQ(gap, 2.0);
        }
        // The x axis's ticks on columns 386, 436, ..., 586, one unit apart (further right the
        // arrows cross the row).
        const std::vector<int> ticks =
            check.runStarts(ScriptedScene::AxisRow - 2, 380, 600, clBlack);
        ASSERT_EQ(ticks.size(), 5U);
        for (const double gap : gapsInMm(ticks)) {
            EXPECT_DOUBLE_EQ(gap, MillimetresPerUnit);
        }
    }

    QTemporaryDir folder;
    ScriptedScene scripted;
};

TEST_F(PictureFormatTest, SvgIsWellFormedVectorsAndTextsThatLibrsvgDrawsAtTrueScale) {
    const QString svg = saved(QStringLiteral("blatt.svg"), PictureFormat::Svg);

    const ToolRun wellFormed = runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg});
    EXPECT_EQ(wellFormed.exitCode, 0) << wellFormed.output.toStdString();
    const auto xpath = [&svg](const char* expression) {
        return runTool(QStringLiteral("xmllint"),
                       {QStringLiteral("--xpath"), QString::fromLatin1(expression), svg})
            .output.trimmed();
    };
    EXPECT_EQ(xpath("string(/*[local-name()='svg']/@width)"), QStringLiteral("171.4mm"));
    EXPECT_EQ(xpath("string(/*[local-name()='svg']/@height)"), QStringLiteral("134.4mm"));
    EXPECT_EQ(xpath("string(/*[local-name()='svg']/@viewBox)"), QStringLiteral("0 0 857 672"));
    EXPECT_EQ(xpath("count(//*[local-name()='image'])"), QStringLiteral("0")) << "no bitmap";
    const QString texts = xpath("//*[local-name()='text']/text()");
    for (const char* label : {"A'", "B'", "C'", "x", "y", "-3"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label)))
            << label << " in " << texts.toStdString();
    }

    const QImage rendering = test::rsvgRendering(svg, folder.filePath(QStringLiteral("svg.png")));
    ASSERT_FALSE(rendering.isNull());
    EXPECT_EQ(rendering.size(), QSize(1714, 1344));  // 171.4 mm x 134.4 mm at 10 per mm
    const DrawingCheck check(rendering, RenderScale);
    check.expectScriptedScene();
    expectTrueScale(check);
}

TEST_F(PictureFormatTest, PdfPageMeasuresOneCentimetreToTheUnitInPoppler) {
    const QString pdf = saved(QStringLiteral("blatt.pdf"), PictureFormat::Pdf);

    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));
    // 171.4 mm x 134.4 mm, rounded up to whole points.
    EXPECT_TRUE(
        info.output.contains(QRegularExpression(QStringLiteral("Page size:\\s+486 x 381 pts"))))
        << info.output.toStdString();
    const QString text = test::popplerText(pdf);
    for (const char* label : {"A'", "B'", "C'", "x", "y"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << " is text";
    }

    const QImage rendering = test::popplerRendering(pdf, folder.filePath(QStringLiteral("pdf")));
    ASSERT_FALSE(rendering.isNull());
    EXPECT_EQ(rendering.size(), QSize(1715, 1345));  // 486 x 381 pt at 254 dpi, rounded up
    const DrawingCheck check(rendering, RenderScale);
    check.expectScriptedScene();
    expectTrueScale(check);
}

// The dot grid's lines: silver, three pixels on and three off from their start, in both
// vector formats as on the screen.
TEST_F(PictureFormatTest, TheDotGridStaysDottedInSvgAndPdf) {
    scripted.scene.ShowMmPaper = false;
    scripted.scene.ShowAxes = false;
    scripted.scene.ShowGrid = true;
    scripted.scene.PointCount = 0;
    const QString svg = saved(QStringLiteral("gitter.svg"), PictureFormat::Svg);
    const QString pdf = saved(QStringLiteral("gitter.pdf"), PictureFormat::Pdf);
    const QImage renderings[] = {
        test::rsvgRendering(svg, folder.filePath(QStringLiteral("gitter-svg.png"))),
        test::popplerRendering(pdf, folder.filePath(QStringLiteral("gitter-pdf")))};
    for (const QImage& rendering : renderings) {
        ASSERT_FALSE(rendering.isNull());
        const DrawingCheck check(rendering, RenderScale);
        // Row 36 is a grid line starting at column 1; column 36 one starting at row 1.
        for (int k = 1; k < 340; ++k) {
            const bool on = (k - 1) % 6 < 3;
            EXPECT_EQ(check.is(k, ScriptedScene::FirstUnitLine, clSilver), on) << "column " << k;
            EXPECT_EQ(check.is(ScriptedScene::FirstUnitLine, k, clSilver), on) << "row " << k;
            if ((k - ScriptedScene::FirstUnitLine) % 50 != 0) {  // between the lines: white
                EXPECT_TRUE(check.is(k, ScriptedScene::FirstUnitLine + 25, clWhite)) << k;
            }
        }
    }
}

TEST_F(PictureFormatTest, PngAt300DpiHasTheSameScale) {
    const QString png = saved(QStringLiteral("blatt.png"), PictureFormat::Png);
    const ToolRun file = runTool(QStringLiteral("file"), {QStringLiteral("-b"), png});
    EXPECT_TRUE(file.output.startsWith(QStringLiteral("PNG image data, 2025 x 1588")))
        << file.output.toStdString();

    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.dotsPerMeterX(), 11811);  // 300 dpi
    EXPECT_EQ(image.dotsPerMeterY(), 11811);
    DrawingCheck(image, 300.0 / 25.4 * MillimetresPerPixel).expectScriptedScene();
}

TEST_F(PictureFormatTest, PngAtScreenSizeIsTheScreensBitmap) {
    const QString png = saved(QStringLiteral("blatt.png"), PictureFormat::ScreenPng);
    const ToolRun file = runTool(QStringLiteral("file"), {QStringLiteral("-b"), png});
    EXPECT_TRUE(file.output.startsWith(QStringLiteral("PNG image data, 857 x 672")))
        << file.output.toStdString();

    QImage screen(ScriptedScene::Size, QImage::Format_RGB32);
    QImageCanvas canvas;
    canvas.begin(&screen);
    scripted.picture().draw(canvas);
    canvas.end();
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image, screen);
    EXPECT_EQ(image.dotsPerMeterX(), 5000);  // 50 pixels to the centimetre
    DrawingCheck(image, 1.0).expectScriptedScene();
}

}  // namespace
}  // namespace vs
