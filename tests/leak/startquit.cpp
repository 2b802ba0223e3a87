// The program's start and quit, as its main() runs them: the application, the window shown,
// the first frame drawn onto the paper; then the window is closed the way the window system
// closes it, the event loop ends and everything is torn down. Built in the sanitizer build and
// run with LeakSanitizer on, which reports every block the program has not given back at exit.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>

#include "shell/app/applicationidentity.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/paintbox.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vs::setUpApplicationIdentity();
    bool painted = false;
    int status = 0;
    {
        vs::TFInter FInter;
        // Once the paper has shown its first frame, a close request as from the title bar.
        QObject::connect(FInter.paintBox(), &vs::PaintBox::aboutToPaint, &FInter, [&] {
            if (!painted) {
                painted = true;
                QTimer::singleShot(0, &FInter, &QWidget::close);
            }
        });
        // A program that never draws is a failure of its own, not a hang.
        QTimer::singleShot(60000, &app, [] { QApplication::exit(2); });
        FInter.show();
        status = QApplication::exec();
        if (FInter.frameBitmap().isNull() && status == 0) {
            status = 3;
        }
    }
    if (!painted) {
        std::fprintf(stderr, "startquit: the window never painted its paper\n");
        return status == 0 ? 1 : status;
    }
    return status;
}
