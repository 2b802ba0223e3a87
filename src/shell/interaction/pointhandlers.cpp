// The paint box's mouse handlers: add, drag and delete points.
#include "core/interaction/pointeditor.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"

namespace vs {
namespace {

MouseButton buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return MouseButton::Other;
    }
}

}  // namespace

void TFInter::PB1MD(Qt::MouseButton button, int x, int y) {
    if (pressOnPaper(m_scene, buttonOf(button), x, y)) {
        Darstellung();
    }
}

void TFInter::PB1MM(int x, int y) {
    if (m_scene.Dragging) {
        if (moveOnPaper(m_scene, x, y)) {
            Darstellung();
        }
        return;
    }
    const Qt::CursorShape shape =
        isOverPoint(m_scene, x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (PaintBox1->cursor().shape() != shape) {  // same cursor: nothing to tell the system
        PaintBox1->setCursor(shape);
    }
}

void TFInter::PB1MU(Qt::MouseButton /*button*/, int /*x*/, int /*y*/) {
    releaseOnPaper(m_scene);
}

}  // namespace vs
