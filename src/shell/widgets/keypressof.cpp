/*
 * Translates a Qt key event into the core's KeyPress: keyOf maps the key code, and keyPressOf adds
 * the modifiers and whether the key yields text.
 */
#include "shell/widgets/keypressof.h"

#include <QKeyEvent>

namespace vs {
namespace {

Key keyOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_PageUp:
            return Key::PageUp;
        case Qt::Key_PageDown:
            return Key::PageDown;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_F2:
            return Key::F2;
        case Qt::Key_Plus:
            return Key::Plus;
        case Qt::Key_Minus:
            return Key::Minus;
        case Qt::Key_U:
            return Key::U;
        // Keys without a rule of their own stay distinguishable only by the modifiers and the
        // printable flag.
        default:
            return Key::Other;
    }
}

}  // namespace

KeyPress keyPressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    KeyPress press;
    press.key = keyOf(event.key());
    // Qt reports Shift+Tab as Backtab, which keyOf folds into Tab, so Shift has to be set here or
    // the backward direction would be lost.
    press.shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    press.control = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    press.meta = modifiers.testFlag(Qt::MetaModifier);
    const QString text = event.text();
    // Only the first character is tested: "a" counts as printable, while an arrow key's empty text
    // and the control character of Tab or Escape do not. The empty check must come first, as
    // front() needs a character.
    press.printable = !text.isEmpty() && text.front().isPrint();
    return press;
}

}  // namespace vs
