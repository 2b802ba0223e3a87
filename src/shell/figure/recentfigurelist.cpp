/*
 * Keeps the list of recent figures in the user's settings and converts it between Qt strings and
 * the standard strings that the core functions take. Reading filters the stored list, while
 * remembering reads it, adds the path and writes it back. Each call opens the settings anew, so no
 * list is held in memory between calls.
 */
#include "shell/figure/recentfigurelist.h"

#include <QFileInfo>
#include <QSettings>

#include <string>
#include <vector>

#include "core/figure/recentfigures.h"

namespace vs {

namespace {

QString recentKey() {
    return QStringLiteral("figures/recent");
}

// The program's own settings, whatever the name of the process that runs it.
QString settingsName() {
    return QStringLiteral("verschiebung");
}

// A key never written yields an empty list.
std::vector<std::string> stored(const QSettings& settings) {
    std::vector<std::string> list;
    for (const QString& file : settings.value(recentKey()).toStringList()) {
        list.push_back(file.toStdString());
    }
    return list;
}

QStringList toQt(const std::vector<std::string>& list) {
    QStringList files;
    for (const std::string& file : list) {
        files.append(QString::fromStdString(file));
    }
    return files;
}

}  // namespace

// Missing files are left out of the result only; this call does not remove them from the settings.
QStringList recentFigures() {
    const QSettings settings(QSettings::UserScope, settingsName(), settingsName());
    return toQt(offeredRecentFigures(stored(settings), [](const std::string& file) {
        return QFileInfo(QString::fromStdString(file)).isFile();
    }));
}

void rememberFigure(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // A relative path would point elsewhere once the working directory differs.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QSettings settings(QSettings::UserScope, settingsName(), settingsName());
    settings.setValue(recentKey(),
                      toQt(withRecentFigure(stored(settings), absolute.toStdString())));
}

}  // namespace vs
