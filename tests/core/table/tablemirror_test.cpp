#include "core/interaction/tablemirror.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/scene/translationfigure.h"

namespace vs {
namespace {

constexpr std::int32_t MirrorOrigin = 200;

// A stand-in for the grid: the texts of its data cells, written only through the mirror's
// sync or by "the pupil", who changes a cell behind the mirror's back and marks it stale.
class TableMirrorTest : public ::testing::Test {
protected:
    struct Write {
        int column;
        int row;
        std::string text;
    };

    void frame(int count, std::int32_t hShift = 0) {
        scene.PointCount = count;
        ImagePoints images{};
        for (int k = 1; k <= count; ++k) {
            images[static_cast<std::size_t>(k)] =
                imageOf(scene.Points[static_cast<std::size_t>(k)], hShift, 0);
        }
        wanted.refresh(scene, images, MirrorOrigin);
        writes.clear();
        mirror.sync(wanted, [this](int column, int row, std::string_view text) {
            writes.push_back({column, row, std::string(text)});
            grid[static_cast<std::size_t>(row * TableColumns + column)] = std::string(text);
        });
    }

    void pupilTypes(int column, int row, const std::string& text) {
        grid[static_cast<std::size_t>(row * TableColumns + column)] = text;
        mirror.markStale(column, row);
    }

    // The grid shows exactly what a full refresh would show.
    void expectFullRefreshResult() const {
        for (int row = 1; row < wanted.rowCount(); ++row) {
            for (int column = 0; column < TableColumns; ++column) {
                EXPECT_EQ(grid[static_cast<std::size_t>(row * TableColumns + column)],
                          wanted.cell(column, row))
                    << "column " << column << ", row " << row;
            }
        }
    }

    Scene scene;
    TableTexts wanted;
    TableMirror mirror;
    std::array<std::string, TableColumns * TableRowsWithExtraRow> grid{};
    std::vector<Write> writes;
};

TEST_F(TableMirrorTest, FirstRefreshWritesEveryDataCell) {
    frame(0);
    EXPECT_EQ(writes.size(), 45U);
    expectFullRefreshResult();
}

TEST_F(TableMirrorTest, UnchangedFramesWriteNothing) {
    scene.Points[1] = {250, 150};
    frame(1);
    frame(1);
    EXPECT_TRUE(writes.empty());
    expectFullRefreshResult();
}

TEST_F(TableMirrorTest, AMovedSliderRewritesOnlyTheImageCoordinates) {
    scene.Points[1] = {250, 150};
    scene.Points[2] = {300, 150};
    frame(2);
    frame(2, 25);
    ASSERT_EQ(writes.size(), 2U);
    EXPECT_EQ(writes[0].column, 4);
    EXPECT_EQ(writes[0].row, 4);
    EXPECT_EQ(writes[0].text, "1,5");
    EXPECT_EQ(writes[1].row, 5);
    expectFullRefreshResult();
}

TEST_F(TableMirrorTest, TypedTextIsReplacedEvenWhereTheMirrorHoldsTheWantedText) {
    scene.Points[1] = {250, 150};
    frame(1);
    pupilTypes(1, 1, "7");    // A's x cell
    pupilTypes(0, 2, "x");    // an empty letter cell
    pupilTypes(7, 3, "abc");  // an image cell
    frame(1);
    EXPECT_EQ(writes.size(), 3U);
    expectFullRefreshResult();
    EXPECT_FALSE(mirror.isStale(1, 1));
}

TEST_F(TableMirrorTest, RowsAddedAgainAreWrittenWhenMarkedStale) {
    for (int k = 1; k <= MaxPoints; ++k) {
        scene.Points[static_cast<std::size_t>(k)] = {200 + 10 * k, 200};
    }
    frame(MaxPoints);
    EXPECT_EQ(wanted.rowCount(), 7);
    expectFullRefreshResult();
    // The grid drops its extra row and later makes it anew, empty.
    frame(7);
    for (int column = 0; column < TableColumns; ++column) {
        grid[static_cast<std::size_t>(6 * TableColumns + column)].clear();
    }
    mirror.markRowsStale(6, 6);
    frame(MaxPoints);
    expectFullRefreshResult();
}

TEST_F(TableMirrorTest, StaleMarksOutsideTheTableAreIgnored) {
    frame(0);
    mirror.markStale(-1, 1);
    mirror.markStale(9, 1);
    mirror.markStale(0, 7);
    mirror.markRowsStale(-2147483647, -1);
    mirror.markRowsStale(7, 2147483647);
    frame(0);
    EXPECT_TRUE(writes.empty());
    mirror.markAllStale();
    frame(0);
    EXPECT_EQ(writes.size(), 45U);
}

TEST_F(TableMirrorTest, AnyMixOfFramesAndTypingEndsInTheFullRefreshResult) {
    // A drag, slider moves, points added and deleted, typing anywhere: after every frame the
    // grid must read as if every cell had been written.
    unsigned seed = 12345U;
    const auto next = [&seed](unsigned range) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int>((seed >> 16U) % range);
    };
    for (int step = 0; step < 400; ++step) {
        const int count = next(MaxPoints + 1);
        for (int k = 1; k <= MaxPoints; ++k) {
            if (next(3) == 0) {
                scene.Points[static_cast<std::size_t>(k)] = {next(400), next(400)};
            }
        }
        if (next(4) == 0) {
            pupilTypes(next(TableColumns), 1 + next(6), std::to_string(next(100)));
        }
        frame(count, next(5) * 10);
        expectFullRefreshResult();
        if (HasFailure()) {
            FAIL() << "after step " << step;
        }
    }
}

}  // namespace
}  // namespace vs
