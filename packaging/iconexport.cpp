// Writes the application icon into an icon theme folder, one PNG per size:
// <theme folder>/<n>x<n>/apps/<icon name>.png. The icon is drawn at run time, so this tool runs
// at build time (on the offscreen platform) and the package carries what it wrote.
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <cstdio>

#include "shell/widgets/glyphs.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "iconexport: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        return fail(QStringLiteral("usage: iconexport <theme folder> <icon name> <size>..."));
    }
    const QString root = args.at(1);
    const QString name = args.at(2);
    const QIcon icon = vs::applicationIcon();
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            return fail(QStringLiteral("bad size ") + args.at(i));
        }
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        if (image.size() != QSize(size, size)) {
            return fail(QStringLiteral("no picture of size %1").arg(size));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            return fail(QStringLiteral("cannot write ") + file);
        }
    }
    return 0;
}
