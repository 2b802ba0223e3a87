// Changes reach the screen at most once per screen refresh, and the newest state always does.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include "shell/app/screenpacer.h"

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

class ScreenPacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);  // past the first paints and past one refresh
        paintsBefore = window.paints;
    }

    CountingWindow window;
    ScreenPacer pacer{&window};
    int paintsBefore = 0;
};

TEST_F(ScreenPacerTest, AChangeAfterAQuietSpellIsShownAtOnce) {
    window.change();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window.paints, paintsBefore + 1);
    EXPECT_EQ(window.shownState, window.state);
}

TEST_F(ScreenPacerTest, ABurstOfChangesIsShownOncePerRefreshEndingWithTheNewest) {
    QElapsedTimer clock;
    clock.start();
    int changes = 0;
    while (clock.elapsed() < 40) {  // changes as fast as the event loop turns
        window.change();
        ++changes;
        QCoreApplication::processEvents();
    }
    const qint64 burstMs = clock.elapsed();
    const int paintsDuringBurst = window.paints - paintsBefore;
    EXPECT_GT(changes, 10);
    // One refresh lasts at least 4 ms, so 40 ms hold at most about ten paints.
    EXPECT_LE(paintsDuringBurst, burstMs / 4 + 2);
    EXPECT_LT(paintsDuringBurst, changes);

    QTest::qWait(30);  // longer than one refresh
    EXPECT_EQ(window.shownState, window.state) << "the newest state reaches the screen";
}

TEST_F(ScreenPacerTest, ChangesFarApartAreEachShown) {
    for (int i = 0; i < 3; ++i) {
        window.change();
        QTest::qWait(30);
        EXPECT_EQ(window.shownState, window.state);
    }
    EXPECT_EQ(window.paints, paintsBefore + 3);
}

}  // namespace
}  // namespace vs
