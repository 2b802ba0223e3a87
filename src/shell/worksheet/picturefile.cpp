#include "shell/worksheet/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace vs {

namespace {

QString quoted(const QString& text) {
    return QStringLiteral("„%1“").arg(text);
}

QString reasonFor(SaveFailure failure, const QFileInfo& file) {
    const QString folder = quoted(QDir::toNativeSeparators(file.absolutePath()));
    switch (failure) {
        case SaveFailure::FolderMissing:
            return QStringLiteral("Den Ordner %1 gibt es nicht mehr.").arg(folder);
        case SaveFailure::FolderNotWritable:
            return QStringLiteral(
                       "Im Ordner %1 darf keine Datei angelegt werden. Bitte einen "
                       "anderen Ordner wählen.")
                .arg(folder);
        case SaveFailure::FileNotWritable:
            return QStringLiteral("Die Datei ist schreibgeschützt.");
        case SaveFailure::WriteFailed:
            return QStringLiteral(
                "Beim Schreiben ist ein Fehler aufgetreten. Vielleicht ist "
                "der Datenträger voll.");
        case SaveFailure::TooLarge:
            return QStringLiteral(
                "Das Bild ist zu groß für den Arbeitsspeicher. Bitte ein "
                "anderes Format wählen.");
        case SaveFailure::None:
            break;
    }
    return {};
}

// Why the target could not even be opened for writing.
SaveFailure openFailure(const QFileInfo& file) {
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists() || !folder.isDir()) {
        return SaveFailure::FolderMissing;
    }
    if (file.exists() && !file.isWritable()) {
        return SaveFailure::FileNotWritable;
    }
    return SaveFailure::FolderNotWritable;
}

SaveResult failed(SaveFailure failure, const QString& path, bool existed) {
    return {failure, saveFailureMessage(failure, path, existed)};
}

}  // namespace

QString saveFailureMessage(SaveFailure failure, const QString& path, bool existed) {
    if (failure == SaveFailure::None) {
        return {};
    }
    const QFileInfo file(path);
    QString message = QStringLiteral("Das Bild konnte nicht als %1 gespeichert werden.\n\n%2")
                          .arg(quoted(file.fileName()), reasonFor(failure, file));
    if (existed) {
        message += QStringLiteral("\n\nDie vorhandene Datei %1 ist unverändert.")
                       .arg(quoted(file.fileName()));
    }
    message += QStringLiteral("\n\nDie Zeichnung im Programm bleibt erhalten.");
    return message;
}

SaveResult savePicture(const WorksheetPicture& picture, const QString& path, PictureFormat format) {
    const QFileInfo file(path);
    const bool existed = file.exists();
    // The file is made in memory first: a device that takes only part of a write (a disk
    // that fills up) says so only in the count it returns, which the image and SVG writers
    // do not look at.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePicture(picture, format, buffer)) {
        return failed(SaveFailure::TooLarge, path, existed);
    }
    QSaveFile out(path);
    out.setDirectWriteFallback(false);  // never write into the old file itself
    if (!out.open(QIODevice::WriteOnly)) {
        return failed(openFailure(file), path, existed);
    }
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return failed(SaveFailure::WriteFailed, path, existed);
    }
    if (!out.commit()) {
        return failed(QFileInfo::exists(file.absolutePath()) ? SaveFailure::WriteFailed
                                                             : SaveFailure::FolderMissing,
                      path, existed);
    }
    return {};
}

}  // namespace vs
