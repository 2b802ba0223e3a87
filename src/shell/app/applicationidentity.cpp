#include "shell/app/applicationidentity.h"

#include <QApplication>

#include "shell/widgets/glyphs.h"
#include "shell/widgets/qttext.h"

namespace vs {

QString applicationId() {
    return QStringLiteral(VS_APP_ID);
}

void setUpApplicationIdentity() {
    // Also the X11 window class, whatever name the program file has.
    QCoreApplication::setApplicationName(QStringLiteral("verschiebung"));
    QGuiApplication::setApplicationDisplayName(qtText(TextId::WindowTitle));
    QGuiApplication::setDesktopFileName(applicationId());
}

void setUpApplicationIcon() {
    if (QApplication::windowIcon().isNull()) {
        QApplication::setWindowIcon(applicationIcon());
    }
}

}  // namespace vs
