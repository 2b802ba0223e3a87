// Faults the soak found, each repeated here by a short sequence of real events.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "core/table/tableplaces.h"
#include "shell/interaction/tablewindow.h"
#include "support/waituntil.h"

namespace vs::test {
namespace {

using SoakFindings = TableWindowTest;

// Eight points give the table its extra row (the image of H). A frame with fewer points removes
// that row; when the pupil was typing into it, the grid moved its focus on to the next cell as
// a Tab would, reported that as a click, and the table was read back in the middle of the
// frame's refresh, from cells that still showed the eight points: the points a resize had
// dropped came back, at the new origin.
TEST_F(SoakFindings, ADroppedExtraRowUnderTheEditorReadsNothingBack) {
    addPointsInARow(8);
    ASSERT_EQ(grid().RowCount(), 7);
    typeInto(6, 6, QStringLiteral("7"));
    ASSERT_NE(editor(), nullptr);
    const QSignalSpy clicks(&grid(), &StringGrid::clicked);

    const QSize before = window.control<Panel>("P12")->size();
    window.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(waitUntil([&] { return window.control<Panel>("P12")->size() != before; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(scene().PointCount, 0);
    for (int k = 1; k <= MaxPoints; ++k) {
        EXPECT_EQ(scene().Points[static_cast<std::size_t>(k)], (PixelPoint{})) << k;
    }
    EXPECT_EQ(grid().RowCount(), 6);
    EXPECT_EQ(entry(pointPlace(1)), "  ");
    EXPECT_EQ(entry(pointPlace(8)), "  ");
    window.setWindowState(Qt::WindowNoState);
}

}  // namespace
}  // namespace vs::test
