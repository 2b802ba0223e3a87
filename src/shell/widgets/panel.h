#pragma once

#include <QString>
#include <QWidget>

#include "core/scene/colour.h"

namespace vs {

// A flat panel: a filled background, an optional one-line caption (vertically centred,
// horizontally as aligned) in the panel's font. The background is painted, not set in the
// palette, so it does not spread to the children; the caption colour is the palette's
// WindowText, which children inherit like a parent font.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    Colour colour() const;
    void setColour(Colour colour);
    // Colour of the caption and of child labels that take the panel's font, 0xBBGGRR.
    void setFontColour(Colour colour);

    QString caption() const;
    void setCaption(const QString& caption);
    // Centred unless set; only the horizontal part counts.
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour m_colour = clPanelGrey;
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};

}  // namespace vs
