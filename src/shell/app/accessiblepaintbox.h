#pragma once

#include <QAccessibleWidget>

namespace vs {

class PaintBox;

// What a screen reader learns of the drawing: a canvas named "Zeichenfläche" whose
// description is first the figure in words (the points, the translation, the image points),
// kept current with every frame, then how to work on it.
class AccessiblePaintBox : public QAccessibleWidget {
public:
    explicit AccessiblePaintBox(PaintBox* box);

    QString text(QAccessible::Text type) const override;
};

}  // namespace vs
