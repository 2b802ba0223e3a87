// The yardstick of the start-up measurement: the smallest Qt Widgets program with a window of
// the lesson window's size that paints one line. With VS_EXIT_AFTER_FIRST_FRAME set it ends
// as soon as its first paint is on the screen, exactly as the program does (see
// scripts/startup.sh).
//
//   minimalwindow [--text]    (--text: also one line of text, so fonts are loaded too)
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class LineWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawLine(10, 10, width() - 10, height() - 10);
        if (m_withText) {
            painter.drawText(20, 40, QStringLiteral("Affine Bewegung: Verschiebung"));
        }
        if (m_exitAfterPaint) {
            m_exitAfterPaint = false;
            QTimer::singleShot(0, [] {
                QGuiApplication::sync();  // the window system has shown the paint
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
    }

public:
    explicit LineWindow(bool withText) : m_withText(withText) {}

private:
    bool m_withText;
    bool m_exitAfterPaint = qEnvironmentVariableIsSet("VS_EXIT_AFTER_FIRST_FRAME");
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LineWindow window(argc > 1 && qstrcmp(argv[1], "--text") == 0);
    window.resize(1032, 701);  // the lesson window's client size
    window.show();
    return QApplication::exec();
}
