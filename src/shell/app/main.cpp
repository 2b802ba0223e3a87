#include <QApplication>

#include "shell/app/applicationidentity.h"
#include "shell/app/commandline.h"
#include "shell/app/startuptrace.h"
#include "shell/app/tfinter.h"

int main(int argc, char** argv) {
    vs::startupMark("main");
    // The command line first: help, the version and a refusal need no window and no display.
    if (const int answered = vs::answerCommandLine(argc, argv); answered >= 0) {
        return answered;
    }
    QApplication app(argc, argv);
    vs::startupMark("application object");
    vs::setUpApplicationIdentity();
    vs::TFInter FInter;
    vs::startupMark("window created");
    FInter.show();
    vs::startupMark("window shown");
    return QApplication::exec();
}
