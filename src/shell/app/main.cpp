#include <QApplication>

#include "shell/app/tfinter.h"
#include "shell/widgets/glyphs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Affine Bewegung: Verschiebung"));
    QApplication::setWindowIcon(vs::applicationIcon());
    vs::TFInter FInter;
    FInter.show();
    return QApplication::exec();
}
