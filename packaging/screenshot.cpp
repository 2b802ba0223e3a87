// Writes a screenshot of the lesson window for the AppStream metainfo: the real window, drawn
// on the offscreen platform at its designed size, after a pupil has clicked a quadrilateral
// onto the paper and moved both sliders, so that the figure and its image show.
//
//   screenshot <file.png>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <array>
#include <cstdio>

#include "shell/app/applicationidentity.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/trackbar.h"

namespace {

void clickOn(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot <file.png>\n");
        return 2;
    }
    vs::setUpApplicationIdentity();
    vs::TFInter window;
    window.show();
    QApplication::processEvents();
    // A quadrilateral left of the y axis; the sliders take its image up and to the right.
    constexpr std::array<QPoint, 4> corners{QPoint(150, 380), QPoint(330, 340), QPoint(380, 500),
                                            QPoint(200, 530)};
    for (const QPoint corner : corners) {
        clickOn(window.paintBox(), corner);
    }
    auto* horizontal = window.control<vs::TrackBar>("TB1");
    auto* vertical = window.control<vs::TrackBar>("TB2");
    horizontal->setValue(horizontal->value() + 275);  // 5,5 units to the right
    vertical->setValue(vertical->value() + 100);      // and 2 units up
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
