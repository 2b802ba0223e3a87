// The yardstick of the start-up measurement: the smallest Qt Widgets program with a window of
// the lesson window's size that paints one line. With VS_EXIT_AFTER_FIRST_FRAME set it ends
// as soon as its first paint is on the screen, by the same code as the program (see
// scripts/startup.sh).
//
//   minimalwindow [--text | --controls]
//     --text:     also one line of text, so fonts are loaded too;
//     --controls: also plain Qt widgets of the kinds and number that the lesson window shows
//                 when it starts (check boxes, labels, spin boxes, the description, buttons,
//                 sliders, panels), placed without a layout: what showing those controls costs
//                 in Qt itself.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

#include "shell/app/firstframeexit.h"

namespace {

class LineWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawLine(10, 10, width() - 10, height() - 10);
        if (m_withText) {
            painter.drawText(20, 40, QStringLiteral("Affine Bewegung: Verschiebung"));
        }
        vs::exitOnceShownIfAsked();
    }

public:
    explicit LineWindow(bool withText) : m_withText(withText) {}

private:
    bool m_withText;
};

// The lesson window's controls at start, as plain Qt widgets in a column right of the drawing.
void addControls(QWidget& window) {
    int y = 4;
    const auto place = [&y](QWidget* widget, int height) {
        widget->setGeometry(862, y, 164, height);
        y += height + 2;
    };
    for (int i = 0; i < 16; ++i) {
        auto* panel = new QFrame(&window);
        panel->setFrameShape(QFrame::Panel);
        panel->setGeometry(858 + (i % 4), 2 + 40 * i, 170, 38);
    }
    for (const char* text : {"Verzögerung", "Schrittweite", "0,00", "0,00", "Verschiebung"}) {
        place(new QLabel(QString::fromUtf8(text), &window), 18);
    }
    for (int i = 0; i < 2; ++i) {
        place(new QSlider(Qt::Horizontal, &window), 24);
        auto* spin = new QSpinBox(&window);
        spin->setRange(1, 1000);
        place(spin, 22);
    }
    for (const char* text :
         {"Pfeile", "Gitter", "Millimeterpapier", "Achsen", "Tabelle", "Bild", "senkrecht"}) {
        place(new QCheckBox(QString::fromUtf8(text), &window), 18);
    }
    place(new QPushButton(QStringLiteral("Simulation"), &window), 24);
    for (const char* text : {"1", "2", "3"}) {
        auto* button = new QToolButton(&window);
        button->setText(QString::fromUtf8(text));
        place(button, 20);
    }
    auto* description = new QPlainTextEdit(&window);
    description->setPlainText(QStringLiteral(
        "Klicke Punkte in die Zeichenfläche. Mit den Schiebereglern verschiebst du das Vieleck."));
    description->setReadOnly(true);
    place(description, 80);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool text = argc > 1 && qstrcmp(argv[1], "--text") == 0;
    const bool controls = argc > 1 && qstrcmp(argv[1], "--controls") == 0;
    LineWindow window(text || controls);
    window.resize(1032, 701);  // the lesson window's client size
    if (controls) {
        addControls(window);
    }
    window.show();
    return QApplication::exec();
}
