#include "shell/widgets/trackbar.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <optional>
#include <utility>

#include "core/frontend/trackbarkeys.h"
#include "shell/widgets/keypressof.h"

namespace vs {
namespace {

// Gives the thumb the length the window asks for: its extent across the bar, as the lesson's
// track bars define it, with a width along the bar of about half of it. The style serves one
// bar only, and the slider styles ask for these metrics without naming the widget.
class ThumbStyle : public QProxyStyle {
public:
    void setLength(int pixels) { m_length = pixels; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderThickness) {
            return m_length;
        }
        if (metric == PM_SliderLength) {
            return std::max(6, m_length / 2 + 1);
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_length = 18;
};

}  // namespace

// Marks one keyboard, mouse, wheel or repeat event: the scroll actions it triggers raise
// changed() once, after the event, when the new position is in place.
class TrackBar::UserEvent {
public:
    explicit UserEvent(TrackBar& bar) : m_bar(bar) {
        if (m_bar.m_userEventDepth++ == 0) {
            m_bar.m_userAction = false;
        }
    }
    ~UserEvent() {
        if (--m_bar.m_userEventDepth > 0) {
            return;
        }
        const bool moved = m_bar.value() != std::exchange(m_bar.m_reported, m_bar.value());
        if (std::exchange(m_bar.m_userAction, false) || moved) {
            Q_EMIT m_bar.changed();
        }
    }
    UserEvent(const UserEvent&) = delete;
    UserEvent& operator=(const UserEvent&) = delete;

private:
    TrackBar& m_bar;
};

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    auto* thumb = new ThumbStyle();
    thumb->setLength(m_thumbLength);
    thumb->setParent(this);
    m_style = thumb;
    setStyle(m_style);
    setTickPosition(QSlider::TicksBelow);
    setSingleStep(1);
    setPageStep(5);
    setTracking(true);
    m_reported = value();
    connect(this, &QAbstractSlider::actionTriggered, this, &TrackBar::onActionTriggered);
    connect(this, &QAbstractSlider::valueChanged, this, &TrackBar::onValueChanged);
}

int TrackBar::thumbLength() const {
    return m_thumbLength;
}

void TrackBar::setThumbLength(int pixels) {
    m_thumbLength = std::clamp(pixels, 4, 200);
    static_cast<ThumbStyle*>(m_style)->setLength(m_thumbLength);
    updateGeometry();
    update();
}

// The keys are the core's rule (trackBarKey); a key it takes is a scroll action of the pupil.
void TrackBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target =
        trackBarKey(keyPressOf(*event), value(), {minimum(), maximum(), pageStep(), singleStep()});
    if (!target.has_value()) {
        event->ignore();  // not the bar's: it goes on to the parent
        return;
    }
    const UserEvent scope(*this);
    m_userAction = true;
    setValue(*target);
}

void TrackBar::wheelEvent(QWheelEvent* event) {
    const UserEvent scope(*this);
    QSlider::wheelEvent(event);
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
    const UserEvent scope(*this);
    QSlider::mousePressEvent(event);
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
    const UserEvent scope(*this);
    QSlider::mouseMoveEvent(event);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    const UserEvent scope(*this);
    // Letting go of the thumb ends a scroll, whether or not it moved.
    if (isSliderDown()) {
        m_userAction = true;
    }
    QSlider::mouseReleaseEvent(event);
}

void TrackBar::timerEvent(QTimerEvent* event) {
    // The repeat of a held page step (press on the bar beside the thumb).
    const UserEvent scope(*this);
    QSlider::timerEvent(event);
}

void TrackBar::onActionTriggered(int action) {
    if (action == SliderNoAction) {
        return;
    }
    if (m_userEventDepth > 0) {
        m_userAction = true;
        return;
    }
    // An action outside any input event (accessibility, a direct triggerAction): the slider
    // applies the new position only after this signal, so apply it now and announce it.
    ++m_userEventDepth;
    setValue(sliderPosition());
    --m_userEventDepth;
    m_reported = value();
    Q_EMIT changed();
}

void TrackBar::onValueChanged(int value) {
    if (m_userEventDepth > 0) {
        return;  // announced once when the event ends
    }
    if (value != std::exchange(m_reported, value)) {
        Q_EMIT changed();
    }
}

}  // namespace vs
