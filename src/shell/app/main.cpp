#include <QApplication>

#include "shell/app/startuptrace.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/glyphs.h"

int main(int argc, char** argv) {
    vs::startupMark("main");
    QApplication app(argc, argv);
    vs::startupMark("application object");
    QApplication::setApplicationDisplayName(QStringLiteral("Affine Bewegung: Verschiebung"));
    QApplication::setWindowIcon(vs::applicationIcon());
    vs::TFInter FInter;
    vs::startupMark("window created");
    FInter.show();
    vs::startupMark("window shown");
    return QApplication::exec();
}
