#include "shell/figure/figurefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <string>

#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"
#include "shell/widgets/qttext.h"

namespace vs {

namespace {

// Paragraphs: what failed, why, and that the drawing stays.
OpenedFigure refused(const QString& what, const QString& why) {
    return {std::nullopt,
            QStringList{what, why, qtText(TextId::FigureOpenKept)}.join(QStringLiteral("\n\n"))};
}

QString fileFailed(const QString& path) {
    return qtText(TextId::FigureOpenFailed)
        .arg(qtText(TextId::SaveQuoted).arg(QFileInfo(path).fileName()));
}

OpenedFigure opened(const FigureReading& reading, const QString& what) {
    if (const Figure* figure = reading.figure()) {
        return {*figure, {}};
    }
    return refused(what, QString::fromStdString(reading.message()));
}

}  // namespace

OpenedFigure readFigureFile(const QString& path) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return refused(fileFailed(path), qtText(TextId::FigureOpenUnreadable));
    }
    // One byte more than a figure may have is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(FigureFileLimit) + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(fileFailed(path), qtText(TextId::FigureOpenUnreadable));
    }
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return opened(readFigure(text, FigureSource::File), fileFailed(path));
}

OpenedFigure readFigureLinkText(const QString& link) {
    // A link longer than the limit is refused by the reader; its UTF-8 is at least as long.
    const QByteArray bytes = link.left(static_cast<qsizetype>(FigureLinkLimit) + 1).toUtf8();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return opened(readFigureLink(text), qtText(TextId::FigureLinkFailed));
}

}  // namespace vs
