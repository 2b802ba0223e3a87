// The device grid: where logical pixels lie on the device pixels at any ratio.
#include "core/raster/devicegrid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace vs {
namespace {

struct EdgeCase {
    const char* name;
    double ratio;
    std::array<std::int64_t, 9> edges;  // edge(-2) .. edge(6)
};

class DeviceGridEdgesTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DeviceGridEdgesTest, EdgesAreTheLogicalEdgesTimesTheRatioRoundedHalfUp) {
    const DeviceGrid grid(GetParam().ratio);
    for (int x = -2; x <= 6; ++x) {
        EXPECT_EQ(grid.edge(x), GetParam().edges[static_cast<std::size_t>(x + 2)]) << "x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, DeviceGridEdgesTest,
    ::testing::Values(EdgeCase{"One", 1.0, {-2, -1, 0, 1, 2, 3, 4, 5, 6}},
                      EdgeCase{"Two", 2.0, {-4, -2, 0, 2, 4, 6, 8, 10, 12}},
                      EdgeCase{"OneAndAHalf", 1.5, {-3, -1, 0, 2, 3, 5, 6, 8, 9}},
                      EdgeCase{"OneAndAQuarter", 1.25, {-2, -1, 0, 1, 3, 4, 5, 6, 8}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every logical pixel is a whole number of device pixels, at least one; neighbours touch;
// and the device pixels of a logical pixel lead back to it.
TEST(DeviceGridTest, LogicalPixelsTileTheDevicePixels) {
    for (const double ratio : {1.0, 1.1, 1.25, 4.0 / 3.0, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0, 63.9}) {
        const DeviceGrid grid(ratio);
        for (std::int64_t x = -300; x <= 300; ++x) {
            const std::int64_t width = grid.edge(x + 1) - grid.edge(x);
            ASSERT_GE(width, static_cast<std::int64_t>(std::floor(ratio))) << ratio << " at " << x;
            ASSERT_LE(width, static_cast<std::int64_t>(std::ceil(ratio))) << ratio << " at " << x;
            ASSERT_EQ(grid.logicalOf(grid.edge(x)), x) << ratio << " at " << x;
            ASSERT_EQ(grid.logicalOf(grid.edge(x + 1) - 1), x) << ratio << " at " << x;
        }
    }
}

TEST(DeviceGridTest, RatiosAreHeldToTheUsableRange) {
    EXPECT_DOUBLE_EQ(DeviceGrid(0.5).ratio(), 1.0);
    EXPECT_DOUBLE_EQ(DeviceGrid(std::nan("")).ratio(), 1.0);
    EXPECT_DOUBLE_EQ(DeviceGrid(std::numeric_limits<double>::infinity()).ratio(), 1.0);
    EXPECT_DOUBLE_EQ(DeviceGrid(1000.0).ratio(), 64.0);
    EXPECT_DOUBLE_EQ(DeviceGrid(1.5).ratio(), 1.5);
    EXPECT_EQ(DeviceGrid(2.0).wholeScale(), 2);
    EXPECT_EQ(DeviceGrid(1.5).wholeScale(), 0);
    EXPECT_EQ(DeviceGrid().edge(7), 7);
}

// The int range and beyond, at the largest ratio: ordered, and no overflow (the sanitizer
// build checks that).
TEST(DeviceGridTest, FarCoordinatesStayOrdered) {
    const DeviceGrid grid(64.0);
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_LT(grid.edge(Min - 1), grid.edge(Min));
    EXPECT_LT(grid.edge(Max), grid.edge(Max + 1));
    EXPECT_EQ(grid.edge(Max), Max * 64);
    EXPECT_LE(grid.edge(std::numeric_limits<std::int64_t>::max()), std::int64_t{1} << 43);
    EXPECT_GE(grid.logicalOf(std::numeric_limits<std::int64_t>::min()), -(std::int64_t{1} << 43));
    EXPECT_EQ(grid.span(1), 64);
    EXPECT_EQ(DeviceGrid(1.5).span(1), 2);
    EXPECT_EQ(DeviceGrid(1.25).span(1), 1);
    EXPECT_EQ(DeviceGrid(1.25).span(3), 4);
}

}  // namespace
}  // namespace vs
