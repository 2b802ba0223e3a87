/*
 * Paints a filled rectangle with an optional caption over it; the setters store state and schedule
 * a repaint, and paintEvent reads it back.
 */
#include "shell/widgets/panel.h"

#include <QPainter>

#include "shell/widgets/qtcolour.h"

namespace vs {

Panel::Panel(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the ground before painting, so paintEvent must fill the whole rectangle,
    // caption or not.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Colour Panel::colour() const {
    return m_colour;
}

void Panel::setColour(Colour colour) {
    if (colour != m_colour) {
        m_colour = colour;
        update();
    }
}

void Panel::setFontColour(Colour colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, qColour(colour));
    setPalette(palette);
}

QString Panel::caption() const {
    return m_caption;
}

void Panel::setCaption(const QString& caption) {
    if (caption != m_caption) {
        m_caption = caption;
        update();
    }
}

void Panel::setCaptionAlignment(Qt::Alignment alignment) {
    // Dropping the vertical bits keeps them from clashing with the AlignVCenter added when
    // painting: AlignRight with AlignTop is stored as AlignRight.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Panel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), qColour(m_colour));
    if (m_caption.isEmpty()) {
        return;
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), static_cast<int>(m_alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     m_caption);
}

}  // namespace vs
