#pragma once

#include <QByteArray>
#include <QString>

#include "shell/worksheet/pictureformat.h"
#include "shell/worksheet/worksheetpicture.h"

namespace vs {

// Why a drawing could not be saved.
enum class SaveFailure {
    None,
    FolderMissing,      // the folder has gone since it was chosen
    FolderNotWritable,  // no file may be made in the folder
    FileNotWritable,    // a file of that name is there and write-protected
    WriteFailed,        // writing broke off, for example on a full disk
    TooLarge,           // the image does not fit into memory
};

struct SaveResult {
    SaveFailure failure = SaveFailure::None;
    QString message;  // German, for the user; empty on success

    bool ok() const { return failure == SaveFailure::None; }
};

// Saves the drawing as `path` in `format`. It is written to a temporary file beside the
// target, which replaces the target only once it is complete: whatever goes wrong, a file
// that was there before stays as it was and no half-written file is left.
SaveResult savePicture(const WorksheetPicture& picture, const QString& path, PictureFormat format);

// Saves a file made in memory as `path` the same way; `format` names it in a message.
SaveResult saveFileBytes(const QByteArray& bytes, const QString& path, PictureFormat format);

// The message for a failure to save `path` in `format`; `existed` says whether a file of that
// name was there before.
QString saveFailureMessage(SaveFailure failure, const QString& path, bool existed,
                           PictureFormat format = PictureFormat::Png);

}  // namespace vs
