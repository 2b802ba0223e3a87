#pragma once

#include <functional>

class QString;
class QWidget;

namespace vs {

// The standard error box: a modal message with one OK button, titled with the application
// name. Tests replace what it does so that no modal loop blocks them.
void showErrorBox(QWidget* parent, const QString& message);

using ErrorBoxHandler = std::function<void(const QString& message)>;
// Installs a replacement and returns the one before; an empty handler restores the box.
ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler);

}  // namespace vs
