// Changes reach the screen at most once per screen refresh, and the newest state always does.
// The pacer reads a clock of the test's, so that a refresh passes when the test says so.
#include "shell/app/screenpacer.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace vs {
namespace {

// A window whose paints are counted, with the number of the state each paint showed.
class CountingWindow final : public QWidget {
public:
    int paints = 0;
    int state = 0;
    int shownState = -1;

    void change() {
        ++state;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        ++paints;
        shownState = state;
    }
};

// Longer than the longest refresh the pacer assumes (50 Hz).
constexpr qint64 PastARefresh = 21;

class ScreenPacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > 0 && !pacer.isHolding(); }));
        now += PastARefresh;
        paintsBefore = window.paints;
    }

    // Brings the posted requests to the window, as the event loop does between two events.
    static void turnTheLoop() { QCoreApplication::sendPostedEvents(); }

    qint64 now = 1000;
    CountingWindow window;
    ScreenPacer pacer{&window, [this] { return now; }};
    int paintsBefore = 0;
};

TEST_F(ScreenPacerTest, AChangeAfterAQuietSpellIsShownAtOnce) {
    window.change();
    turnTheLoop();
    EXPECT_EQ(window.paints, paintsBefore + 1);
    EXPECT_EQ(window.shownState, window.state);
    EXPECT_FALSE(pacer.isHolding());
}

TEST_F(ScreenPacerTest, ChangesWithinOneRefreshAreShownOnceEndingWithTheNewest) {
    window.change();
    turnTheLoop();
    ASSERT_EQ(window.paints, paintsBefore + 1);
    for (int i = 0; i < 10; ++i) {  // changes as fast as the event loop turns, 3 ms in all
        now += i % 4 == 3 ? 1 : 0;
        window.change();
        turnTheLoop();
    }
    EXPECT_EQ(window.paints, paintsBefore + 1) << "held back within the refresh";
    EXPECT_TRUE(pacer.isHolding());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.shownState == window.state; }))
        << "the newest state reaches the screen once the refresh has passed";
    EXPECT_EQ(window.paints, paintsBefore + 2);
}

TEST_F(ScreenPacerTest, ChangesFarApartAreEachShown) {
    for (int i = 0; i < 3; ++i) {
        now += PastARefresh;
        window.change();
        turnTheLoop();
        EXPECT_EQ(window.shownState, window.state);
    }
    EXPECT_EQ(window.paints, paintsBefore + 3);
    EXPECT_FALSE(pacer.isHolding());
}

}  // namespace
}  // namespace vs
