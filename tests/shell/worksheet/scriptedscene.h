#pragma once

// A scene set up by the test, not by clicks: a triangle and its image on millimetre paper with
// axes, in a drawing panel of the window's designed size, and where everything lands.
#include <QPoint>
#include <QSize>

#include <array>

#include "core/scene/framecomposer.h"
#include "core/scene/scene.h"
#include "shell/worksheet/worksheetpicture.h"

namespace vs::test {

struct ScriptedScene {
    // The drawing panel of the designed window: 857 x 672 pixels. The x axis lies on row 336
    // (half the shorter side), the y axis on column 386 (336 plus the shift of 50 that brings
    // it near the middle). The millimetre paper's lines are 10 pixels apart on columns and
    // rows 6, 16, 26, ..., the unit lines 50 apart on 36, 86, ..., through both axes.
    static constexpr QSize Size{857, 672};
    static constexpr int AxisRow = 336;
    static constexpr int AxisColumn = 386;
    static constexpr int FirstFineLine = 6;
    static constexpr int FirstUnitLine = 36;
    // Where the markers stand in the picture: the points A, B, C and their images A', B', C'
    // (the translation is 3 units right, 5 units down).
    static constexpr std::array<QPoint, 3> PointMarks{QPoint(500, 120), QPoint(650, 160),
                                                      QPoint(570, 260)};
    static constexpr std::array<QPoint, 3> ImageMarks{QPoint(650, 370), QPoint(800, 410),
                                                      QPoint(720, 510)};

    Scene scene;
    FrameGeometry geometry;

    ScriptedScene() {
        resetGeometry(scene, Size.width(), Size.height());
        clearPoints(scene);
        scene.ShowMmPaper = true;
        scene.ShowAxes = true;
        constexpr int XShift = AxisColumn - AxisRow;  // stored points leave it out
        for (std::size_t k = 0; k < PointMarks.size(); ++k) {
            scene.Points[k + 1] = PixelPoint{PointMarks[k].x() - XShift, PointMarks[k].y()};
        }
        scene.PointCount = static_cast<std::int32_t>(PointMarks.size());
        scene.HShift = 150;
        scene.VShift = -250;
        geometry =
            frameGeometry(scene, {Size.width(), Size.height()}, {Size.width(), Size.height()});
    }

    WorksheetPicture picture() const {
        return {Size,
                [scene = scene, geometry = geometry](Canvas& canvas) {
                    Darstellungx(canvas, scene, geometry, true);
                },
                {}};
    }
};

}  // namespace vs::test
