#pragma once

#include <QString>
#include <QStringList>

namespace vs {

// The figures opened or saved last, kept in the user's settings from run to run.

// The list Ctrl+O offers: the newest first, at most eight, only files that are still there.
QStringList recentFigures();

// Puts the file `path` at the front of the list (as an absolute path).
void rememberFigure(const QString& path);

}  // namespace vs
