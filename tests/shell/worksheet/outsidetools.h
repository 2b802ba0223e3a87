#pragma once

// The programs outside Qt that look at the files we write: librsvg's renderer, poppler's
// renderer and text extractor, libxml2's checker, file(1).
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vs::test {

struct ToolRun {
    int exitCode = -1;
    QString output;  // standard output and error together
};

inline ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        return {-1, QStringLiteral("%1 did not start").arg(program)};
    }
    process.waitForFinished(60000);
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromUtf8(process.readAll())};
}

// A 10-pixels-per-millimetre rendering: one pixel of the drawing (0.2 mm) is 2 pixels.
inline constexpr int RenderDpi = 254;
inline constexpr double RenderPixelsPerMm = RenderDpi / 25.4;

// The SVG as librsvg draws it at RenderDpi; a null image if it failed.
inline QImage rsvgRendering(const QString& svg, const QString& png) {
    const ToolRun run =
        runTool(QStringLiteral("rsvg-convert"),
                {QStringLiteral("--dpi-x"), QString::number(RenderDpi), QStringLiteral("--dpi-y"),
                 QString::number(RenderDpi), QStringLiteral("-f"), QStringLiteral("png"),
                 QStringLiteral("-o"), png, svg});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// The first page of the PDF as poppler draws it at RenderDpi; a null image if it failed.
inline QImage popplerRendering(const QString& pdf, const QString& pngWithoutSuffix) {
    const ToolRun run =
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, pngWithoutSuffix});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return QImage(pngWithoutSuffix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline QString popplerText(const QString& pdf) {
    const ToolRun run =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return run.output;
}

}  // namespace vs::test
