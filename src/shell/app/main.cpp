#include <QApplication>

#include "shell/app/applicationidentity.h"
#include "shell/app/tfinter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vs::setUpApplicationIdentity();
    vs::TFInter FInter;
    FInter.show();
    return QApplication::exec();
}
