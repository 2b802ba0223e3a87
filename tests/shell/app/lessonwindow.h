#pragma once

// A shown lesson window for the interaction tests, with the pupil's mouse on the paper and a
// few ways to look at the frames the window draws.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>
#include <utility>

#include "core/scene/colour.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"

#include "support/activewindow.h"
#include "support/engineprobe.h"
#include "support/waituntil.h"
#include "support/windowmouse.h"
#include "support/windowshown.h"

namespace vs::test {

inline QRgb rgb(Colour colour) {
    return 0xFF000000U | toRgb(colour);
}

// Evaluates a condition once: right before the first paint event of a widget, or when asked
// for the result if no paint event came.
class BeforeFirstPaint : public QObject {
public:
    BeforeFirstPaint(QWidget* widget, std::function<bool()> condition)
        : m_widget(widget), m_condition(std::move(condition)) {
        m_widget->installEventFilter(this);
    }
    ~BeforeFirstPaint() override { m_widget->removeEventFilter(this); }
    BeforeFirstPaint(const BeforeFirstPaint&) = delete;
    BeforeFirstPaint& operator=(const BeforeFirstPaint&) = delete;

    bool result() {
        if (!m_value) {
            m_value = m_condition();
        }
        return *m_value;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint && !m_value) {
            m_value = m_condition();
        }
        return false;
    }

private:
    QWidget* m_widget;
    std::function<bool()> m_condition;
    std::optional<bool> m_value;
};

class LessonWindowTest : public ::testing::Test {
protected:
    // The designed window: origin handle at (336, 336), XShift 50, so the axes cross at
    // (386, 336) of the paint box.
    static constexpr int AxesX = 386;
    static constexpr int AxesY = 336;

    void SetUp() override {
        // Active from the start: an activation by the first click would repaint the window.
        ASSERT_TRUE(showActive(window));
        ASSERT_TRUE(test::waitUntilShown(window));
        ASSERT_EQ(window.control<PaintBox>("PaintBox1")->size(), QSize(857, 672));
        ASSERT_EQ(window.engine().geometry().XShift, 50);
    }

    Scene& scene() { return test::sceneOf(window.engine()); }

    // Mouse actions on the paint box, in its own pixels, delivered through the window system
    // as a real mouse's are: the window routes them, grabs the mouse for a pressed button and
    // turns two quick presses into a double click.
    QPoint inWindow(QPoint onPaper) const {
        return window.control<PaintBox>("PaintBox1")->mapTo(&window, onPaper);
    }
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        windowmouse::press(window.windowHandle(), button, inWindow(p));
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        windowmouse::release(window.windowHandle(), button, inWindow(p));
    }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        windowmouse::click(window.windowHandle(), button, inWindow(p));
    }
    void doubleClick(QPoint p) {
        windowmouse::doubleClick(window.windowHandle(), Qt::LeftButton, inWindow(p));
    }
    void moveTo(QPoint p) { windowmouse::move(window.windowHandle(), inWindow(p)); }

    // Whether `step` draws a new frame. The axes are switched behind the window's back first;
    // only a frame drawn afterwards can show the change. A paint event of the paint box that
    // no handler asked for (a focus change, say) draws a frame of its own; what counts is
    // whether a handler drew one, so the frame is compared before such a paint can run.
    bool drawsAFrame(const std::function<void()>& step) {
        QCoreApplication::processEvents();
        const QImage before = window.frameBitmap().copy();
        scene().ShowAxes = !scene().ShowAxes;
        BeforeFirstPaint watch(window.control<PaintBox>("PaintBox1"),
                               [&] { return window.frameBitmap() != before; });
        step();
        const bool drawn = watch.result();
        scene().ShowAxes = !scene().ShowAxes;
        window.Darstellung();
        QCoreApplication::processEvents();
        return drawn;
    }

    QRgb pixel(int x, int y) const { return window.frameBitmap().pixel(x, y); }

    int countOf(Colour colour) const {
        const QImage& frame = window.frameBitmap();
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                count += frame.pixel(x, y) == rgb(colour) ? 1 : 0;
            }
        }
        return count;
    }

    TFInter window;
};

}  // namespace vs::test
