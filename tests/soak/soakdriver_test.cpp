// The soak's driver sends the events it says it sends: scripted sequences of its paper events,
// the model beside the window, checked as the random run checks them.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "soakdriver.h"
#include "support/activewindow.h"

namespace vs::soak {
namespace {

std::string describe(const std::vector<std::string>& mismatches) {
    std::string all;
    for (const std::string& line : mismatches) {
        all += line + "\n";
    }
    return all;
}

class SoakDriverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::showActive(window)); }

    PaintBox& paper() { return *window.control<PaintBox>("PaintBox1"); }
    // The paper's pixel under the window's pixel (0, 0): above the paper, left of it or on its
    // corner, wherever the layout puts the paper.
    QPoint windowCorner() { return paper().mapFrom(&window, QPoint(0, 0)); }

    TFInter window;
};

// Qt Test takes a null point to mean the window's middle; a release at the window's own pixel
// (0, 0) once went there, and the dragged point with it, while the model followed the corner.
TEST_F(SoakDriverTest, ADragEndsAtTheWindowsCornerPixel) {
    SoakDriver driver(window, 1);
    const QPoint free(200, 183);
    driver.pressOnPaper(Qt::LeftButton, free);
    driver.releaseOnPaper(Qt::LeftButton, free);
    driver.pressOnPaper(Qt::LeftButton, free);
    driver.moveOnPaper(free + QPoint(40, 20));
    driver.releaseOnPaper(Qt::LeftButton, windowCorner());

    EXPECT_EQ(describe(driver.check()), "");
    const StoreModel& model = driver.model();
    ASSERT_EQ(model.count, 1);
    EXPECT_EQ(model.points[1], (PixelPoint{windowCorner().x() - model.xShift, windowCorner().y()}));
}

// While a button holds the paper, a second button's press at the corner pixel reaches the paper
// there too, as do moves to it and the releases.
TEST_F(SoakDriverTest, HeldButtonsPressAndReleaseAtTheWindowsCornerPixel) {
    SoakDriver driver(window, 2);
    const QPoint free(260, 120);
    driver.pressOnPaper(Qt::LeftButton, free);
    driver.releaseOnPaper(Qt::LeftButton, free);
    driver.pressOnPaper(Qt::RightButton, free + QPoint(60, 60));
    driver.moveOnPaper(windowCorner());
    driver.pressOnPaper(Qt::LeftButton, windowCorner());
    driver.moveOnPaper(free + QPoint(60, 60));
    driver.moveOnPaper(windowCorner());
    driver.releaseOnPaper(Qt::LeftButton, windowCorner());
    driver.releaseOnPaper(Qt::RightButton, windowCorner());

    EXPECT_EQ(describe(driver.check()), "");
    const StoreModel& model = driver.model();
    ASSERT_EQ(model.count, 2);
    EXPECT_EQ(model.points[2], (PixelPoint{windowCorner().x() - model.xShift, windowCorner().y()}));
}

}  // namespace
}  // namespace vs::soak
