/*
 * Exposes the drawing as a canvas whose figure text can be reached in two ways: within the
 * accessible description, and piecewise through the text interface. Both fetch the text from the
 * paint box on each call, so offsets from an earlier call may no longer fit and are clamped.
 */
#include "shell/access/accessiblepaintbox.h"

#include <algorithm>

#include "shell/widgets/paintbox.h"

namespace vs {

AccessiblePaintBox::AccessiblePaintBox(PaintBox* box)
    : QAccessibleWidget(box, QAccessible::Canvas) {}

QString AccessiblePaintBox::figure() const {
    return static_cast<const PaintBox*>(widget())->figureText();
}

void* AccessiblePaintBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePaintBox::text(QAccessible::Text type) const {
    QString own = QAccessibleWidget::text(type);
    if (type != QAccessible::Description) {
        return own;
    }
    const QString words = figure();
    if (words.isEmpty()) {
        return own;
    }
    // The figure's words come before the widget's own description, parted by one space; with no
    // own description no space trails.
    return own.isEmpty() ? words : words + u' ' + own;
}

QString AccessiblePaintBox::text(int startOffset, int endOffset) const {
    const QString words = figure();
    const auto size = static_cast<int>(words.size());
    // The start is clamped first because it is the lower bound for the end. With 10 characters,
    // (4, -1) reads 4 to 10, and (8, 3) gives an empty text.
    const int start = std::clamp(startOffset, 0, size);
    const int end = endOffset < 0 ? size : std::clamp(endOffset, start, size);
    return words.mid(start, end - start);
}

int AccessiblePaintBox::characterCount() const {
    return static_cast<int>(figure().size());
}

void AccessiblePaintBox::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

// One run without attributes over the whole text.
QString AccessiblePaintBox::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace vs
