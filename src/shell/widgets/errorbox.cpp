/*
 * Hands an error message to the installed handler, or runs a modal box when the handler is empty;
 * both public functions work on one shared slot.
 */
#include "shell/widgets/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <utility>

namespace vs {
namespace {

ErrorBoxHandler& currentHandler() {
    // Built on first use and empty until set, so the real box is the default.
    static ErrorBoxHandler handler;
    return handler;
}

}  // namespace

void showErrorBox(QWidget* parent, const QString& message) {
    if (const ErrorBoxHandler& handler = currentHandler()) {
        handler(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler) {
    return std::exchange(currentHandler(), std::move(handler));
}

}  // namespace vs
