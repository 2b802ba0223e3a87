#pragma once

#include <QString>
#include <QWidget>

namespace vs {

// Says a text to a screen reader at once: a notification object of one pixel that paints
// nothing, takes no focus and lets the mouse through, named by the text and shown anew with
// every text, as notifications are (AT-SPI: a "showing" state change of a notification, which
// screen readers speak).
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

}  // namespace vs
