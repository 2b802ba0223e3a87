#pragma once

#include <QAccessibleWidget>

namespace vs {

class PaintBox;

// What a screen reader learns of the drawing: a canvas named as the catalogue's
// control.PaintBox1.name says, whose description is first the figure in words (the points, the
// translation, the image points), kept current with every frame, then how to work on it. The
// figure's words are also its read-only text, for reading them word by word.
class AccessiblePaintBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePaintBox(PaintBox* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    // The text: the figure's words, without a caret or a selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString figure() const;
};

}  // namespace vs
