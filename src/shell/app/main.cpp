#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <string>

#include "shell/app/applicationidentity.h"
#include "shell/app/commandline.h"
#include "shell/app/startuptrace.h"
#include "shell/app/tfinter.h"
#include "shell/figure/figureactions.h"

namespace {

// The figure of the command line, opened as Ctrl+O opens one, once the lesson stands.
void openAtStart(vs::TFInter& window, const std::string& argument) {
    auto* figures = window.findChild<vs::FigureActions*>();
    const QString given = QString::fromLocal8Bit(argument);
    if (figures == nullptr || given.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, figures, [figures, given] {
        switch (vs::figureArgumentKind(given.toStdString(), QFileInfo(given).isFile())) {
            case vs::FigureArgument::Link:
                figures->openLink(given);
                break;
            case vs::FigureArgument::File: {
                const QUrl url(given);
                figures->openFile(url.isLocalFile() ? url.toLocalFile() : given);
                break;
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    vs::startupMark("main");
    // The command line first: help, the version and a refusal need no window and no display.
    std::string figure;
    if (const int answered = vs::answerCommandLine(argc, argv, &figure); answered >= 0) {
        return answered;
    }
    QApplication app(argc, argv);
    vs::startupMark("application object");
    vs::setUpApplicationIdentity();
    vs::TFInter FInter;
    vs::startupMark("window created");
    FInter.show();
    vs::startupMark("window shown");
    openAtStart(FInter, figure);
    return QApplication::exec();
}
