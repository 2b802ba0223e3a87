#pragma once

#include <QSlider>

class QProxyStyle;

namespace vs {

// A horizontal slider with its ticks below the bar. Its change event follows the rules the
// lesson's handlers rely on: every scroll action of the user raises it once, also when the
// position stays (at an end, or a click on the thumb without moving it); an assignment by the
// program raises it only when the clamped position really differs from the old one.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    // QSlider's value(), range, tick interval, page step and single step are the bar's
    // position, range, tick frequency, page size and line step (a page is that many lines). An
    // assignment by setValue() clamps to the range and raises changed() only if the clamped value
    // differs; a range change that moves the position raises it like an assignment.

    int thumbLength() const;
    // The extent of the thumb across the bar, in pixels.
    void setThumbLength(int pixels);

Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    class UserEvent;

    void onActionTriggered(int action);
    void onValueChanged(int value);

    QProxyStyle* m_style = nullptr;
    int m_thumbLength = 18;
    int m_userEventDepth = 0;   // > 0 while a keyboard, mouse, wheel or repeat event is handled
    bool m_userAction = false;  // the event being handled triggered a scroll action
    int m_reported = 0;         // the position last announced by changed() or set silently
};

}  // namespace vs
