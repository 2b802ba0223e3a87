// Ctrl+C on the drawing copies the picture it shows to the clipboard, nothing more.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "desktopwindow.h"
#include "shell/app/picturecopy.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/trackbar.h"
#include "support/engineprobe.h"

namespace vs {
namespace {

using test::waitUntil;

// These tests put three points and a slider value on the drawing, send Ctrl+C to whichever control
// holds the focus, and compare the clipboard with the part of the frame the paint box covers. The
// last test calls visiblePicture() directly with a made-up frame, which lets it try sizes and
// pixel ratios without a window.
class PictureCopyTest : public test::DesktopWindowTest {
protected:
    void SetUp() override {
        test::DesktopWindowTest::SetUp();
        // The clipboard outlives a single test, so an image left by an earlier one could pass for
        // a fresh copy.
        QGuiApplication::clipboard()->clear();
        // A figure with its image, so the picture is more than paper.
        for (const QPoint p : {QPoint(300, 200), QPoint(450, 260), QPoint(350, 400)}) {
            QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, p);
        }
        window.control<TrackBar>("TB1")->setValue(60);
    }

    // Both sides of the comparison are brought to RGB32, because QImage treats images of different
    // formats as unequal even when their colours agree.
    static QImage clipboardImage() {
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    // The frame bitmap's part that the paint box shows.
    QImage shownPart() const {
        return window.frameBitmap()
            .copy(QRect(QPoint(0, 0), window.control<PaintBox>("PaintBox1")->size()))
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PictureCopyTest, CtrlCOnTheDrawingCopiesThePictureItShows) {
    ASSERT_EQ(test::sceneOf(window.engine()).PointCount, 3);
    focus(window.control<PaintBox>("PaintBox1"));
    type(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboardImage();
    ASSERT_EQ(copied.size(), QSize(857, 672));
    EXPECT_EQ(copied, shownPart());
}

TEST_F(PictureCopyTest, WithTheTableShownThePartBehindTheTableIsLeftOut) {
    window.control<QCheckBox>("CB7")->setChecked(true);
    // The paint box shrinks from 672 to 554 rows, and the copy must not be taken before that.
    ASSERT_TRUE(
        waitUntil([this] { return window.control<PaintBox>("PaintBox1")->height() == 672 - 118; }));
    QApplication::processEvents();
    QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {},
                      QPoint(500, 150));  // and focus
    ASSERT_TRUE(window.control<PaintBox>("PaintBox1")->hasFocus());
    type(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = clipboardImage();
    ASSERT_EQ(copied.size(), QSize(857, 554));
    // shownPart() is read after the click and the copy, so whatever the click draws is in both
    // pictures.
    EXPECT_EQ(copied, shownPart());
    EXPECT_EQ(window.frameBitmap().height(), 672);  // the frame itself still covers the panel
}

TEST_F(PictureCopyTest, CtrlCElsewhereLeavesTheClipboardAlone) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Arbeitsblatt"));
    focus(window.control<TrackBar>("TB1"));
    type(Qt::Key_C, Qt::ControlModifier);
    // Text alone carries no image, so a copy started from the slider would show up here and would
    // also replace the text.
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Arbeitsblatt"));
}

TEST(VisiblePictureTest, TakesTheVisibleLogicalAreaAtTheFramesOwnResolution) {
    QImage frame(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Each pixel holds its own position, x in red and y in green, both below 256, so a
            // shifted or scaled excerpt is noticed.
            frame.setPixel(x, y, qRgb(x, y, 7));
        }
    }
    const QImage plain = visiblePicture(frame, QSize(60, 40));
    ASSERT_EQ(plain.size(), QSize(60, 40));
    EXPECT_EQ(plain, frame.copy(0, 0, 60, 40));

    frame.setDevicePixelRatio(2.0);  // drawn for a high-density screen
    const QImage sharp = visiblePicture(frame, QSize(60, 40));
    ASSERT_EQ(sharp.size(), QSize(120, 80));
    // At ratio 2 the 60 by 40 area covers 120 by 80 frame pixels; the last one keeps its own
    // colour, so pixels are taken over and not scaled.
    EXPECT_EQ(sharp.pixel(119, 79), qRgb(119, 79, 7));

    // At ratio 2 this asks for 1000 by 1000 pixels, and the result stops at the frame's 200 by
    // 100.
    EXPECT_EQ(visiblePicture(frame, QSize(500, 500)).size(), QSize(200, 100));  // never more
    EXPECT_TRUE(visiblePicture(frame, QSize(0, 40)).isNull());
    EXPECT_TRUE(visiblePicture(QImage(), QSize(60, 40)).isNull());
}

}  // namespace
}  // namespace vs
