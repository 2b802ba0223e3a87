#include "shell/worksheet/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "shell/widgets/qttext.h"

namespace vs {

namespace {

QString quoted(const QString& text) {
    return qtText(TextId::SaveQuoted).arg(text);
}

QString reasonFor(SaveFailure failure, const QFileInfo& file) {
    const QString folder = quoted(QDir::toNativeSeparators(file.absolutePath()));
    switch (failure) {
        case SaveFailure::FolderMissing:
            return qtText(TextId::SaveFolderMissing).arg(folder);
        case SaveFailure::FolderNotWritable:
            return qtText(TextId::SaveFolderNotWritable).arg(folder);
        case SaveFailure::FileNotWritable:
            return qtText(TextId::SaveFileNotWritable);
        case SaveFailure::WriteFailed:
            return qtText(TextId::SaveWriteFailed);
        case SaveFailure::TooLarge:
            return qtText(TextId::SaveTooLarge);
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

SaveResult failed(SaveFailure failure, const QString& path, bool existed, PictureFormat format) {
    return {failure, saveFailureMessage(failure, path, existed, format)};
}

}  // namespace

QString saveFailureMessage(SaveFailure failure, const QString& path, bool existed,
                           PictureFormat format) {
    if (failure == SaveFailure::None) {
        return {};
    }
    const QFileInfo file(path);
    // Paragraphs: what failed, why, the old file's fate, the drawing's.
    const TextId what =
        format == PictureFormat::Figure ? TextId::SaveFigureFailed : TextId::SaveFailed;
    QStringList paragraphs{qtText(what).arg(quoted(file.fileName())), reasonFor(failure, file)};
    if (existed) {
        paragraphs.append(qtText(TextId::SaveUnchanged).arg(quoted(file.fileName())));
    }
    paragraphs.append(qtText(TextId::SaveKept));
    return paragraphs.join(QStringLiteral("\n\n"));
}

SaveResult savePicture(const WorksheetPicture& picture, const QString& path, PictureFormat format) {
    // The file is made in memory first: a device that takes only part of a write (a disk
    // that fills up) says so only in the count it returns, which the image and SVG writers
    // do not look at.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!writePicture(picture, format, buffer)) {
        return failed(SaveFailure::TooLarge, path, QFileInfo::exists(path), format);
    }
    return saveFileBytes(bytes, path, format);
}

SaveResult saveFileBytes(const QByteArray& bytes, const QString& path, PictureFormat format) {
    const QFileInfo file(path);
    const bool existed = file.exists();
    QSaveFile out(path);
    out.setDirectWriteFallback(false);  // never write into the old file itself
    if (!out.open(QIODevice::WriteOnly)) {
        return failed(openFailure(file), path, existed, format);
    }
    if (out.write(bytes) != bytes.size() || !out.flush() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return failed(SaveFailure::WriteFailed, path, existed, format);
    }
    if (!out.commit()) {
        return failed(QFileInfo::exists(file.absolutePath()) ? SaveFailure::WriteFailed
                                                             : SaveFailure::FolderMissing,
                      path, existed, format);
    }
    return {};
}

}  // namespace vs
