/*
 * Turns a typed file name and a selected file type into a path and a picture format.
 * savableFileTypes fixes the order that type indexes refer to, and the dialog fills its filters
 * from it. While the dialog is open, typeSelected keeps the name's ending in step with the filter;
 * afterwards choice() passes the path and the type's index to choiceFor, where a known ending
 * outranks the selected type.
 */
#include "shell/worksheet/savedialog.h"

#include <QDir>
#include <QFileInfo>

#include "shell/widgets/qttext.h"

namespace vs {

namespace {

bool endsWith(const QString& name, const QString& ending) {
    return name.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive);
}

// The format a file name's ending stands for, given the selected one for a ".png" name.
bool formatOfEnding(const QString& name, PictureFormat selected, PictureFormat& format) {
    // Tested first and on the whole ending, because QFileInfo::suffix() gives only what follows
    // the last dot: "a.figur.json" would come out as "json" and match none of the cases below.
    if (endsWith(name, suffixOf(PictureFormat::Figure))) {
        format = PictureFormat::Figure;
        return true;
    }
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        format = PictureFormat::Svg;
        return true;
    }
    if (suffix.compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        format = PictureFormat::Pdf;
        return true;
    }
    if (suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0) {
        // Both PNG formats go by the same ending, so the name cannot tell them apart and the
        // selected type decides. With a type other than ScreenPng selected, a ".png" name means
        // Png.
        format =
            selected == PictureFormat::ScreenPng ? PictureFormat::ScreenPng : PictureFormat::Png;
        return true;
    }
    return false;
}

}  // namespace

QList<PictureFileType> savableFileTypes() {
    // The first entry is the default: choiceFor and typeIndex fall back to index 0, and the dialog
    // starts with it and a name ending in ".png". Keep PNG first, or change that name too.
    return {
        {qtText(TextId::SaveTypePng), PictureFormat::Png},
        {qtText(TextId::SaveTypeScreenPng), PictureFormat::ScreenPng},
        {qtText(TextId::SaveTypeSvg), PictureFormat::Svg},
        {qtText(TextId::SaveTypePdf), PictureFormat::Pdf},
        {qtText(TextId::FigureFileType), PictureFormat::Figure},
    };
}

PictureChoice choiceFor(const QString& path, int typeIndex) {
    const QList<PictureFileType> types = savableFileTypes();
    const PictureFormat selected =
        types.at(typeIndex >= 0 && typeIndex < types.size() ? typeIndex : 0).format;
    PictureFormat format = selected;
    if (formatOfEnding(QFileInfo(path).fileName(), selected, format)) {
        return {path, format};
    }
    // A figure named "*.json" becomes "*.figur.json", the ending its file type is known by.
    const QString json = QStringLiteral(".json");
    if (selected == PictureFormat::Figure && path.endsWith(json, Qt::CaseInsensitive)) {
        return {path.chopped(json.size()) + QLatin1Char('.') + suffixOf(selected), selected};
    }
    // An unknown ending counts as part of the name and is kept: "a.v2" with SVG selected becomes
    // "a.v2.svg".
    return {path + QLatin1Char('.') + suffixOf(selected), selected};
}

SaveDialog::SaveDialog(QWidget* parent, const QString& folder)
    : QFileDialog(parent, qtText(TextId::SaveTitle), folder) {
    setObjectName(QStringLiteral("SavePictureDialog"));
    setAccessibleName(qtText(TextId::SaveTitle));
    setAccessibleDescription(qtText(TextId::SaveDescription));
    // Qt's own dialog, so that it looks and reads the same on every desktop, in the program's
    // language.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setLabelText(QFileDialog::LookIn, qtText(TextId::SaveLookIn));
    setLabelText(QFileDialog::FileName, qtText(TextId::SaveFileName));
    setLabelText(QFileDialog::FileType, qtText(TextId::SaveFileType));
    setLabelText(QFileDialog::Accept, qtText(TextId::SaveAccept));
    setLabelText(QFileDialog::Reject, qtText(TextId::SaveReject));
    QStringList names;
    for (const PictureFileType& type : savableFileTypes()) {
        names.append(type.name);
    }
    setNameFilters(names);
    selectNameFilter(names.front());
    setDefaultSuffix(suffixOf(savableFileTypes().front().format));
    selectFile(qtText(TextId::SaveDefaultName) + QStringLiteral(".png"));
    connect(this, &QFileDialog::filterSelected, this, &SaveDialog::typeSelected);
}

int SaveDialog::typeIndex() const {
    const QString selected = selectedNameFilter();
    const QList<PictureFileType> types = savableFileTypes();
    // The filter is found again by its displayed name, so the names must differ from each other;
    // of two equal ones the first would win.
    for (qsizetype i = 0; i < types.size(); ++i) {
        if (types[i].name == selected) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// A new file type changes the ending of the name typed so far, if it has a known one.
void SaveDialog::typeSelected(const QString& /*typeName*/) {
    const PictureFormat format = savableFileTypes().at(typeIndex()).format;
    setDefaultSuffix(suffixOf(format));
    const QStringList files = selectedFiles();
    if (files.size() != 1) {
        return;
    }
    const QString typed = QFileInfo(files.front()).fileName();
    PictureFormat old = format;
    if (!formatOfEnding(typed, format, old)) {
        return;
    }
    // The extra 1 is the dot. When "a.png" is typed and SVG gets selected, 3 + 1 characters go and
    // "a.svg" is put in. A name that is only an ending, such as ".png", leaves an empty base and
    // stays as typed.
    const QString base = typed.chopped(suffixOf(old).size() + 1);
    if (!base.isEmpty()) {
        selectFile(base + QLatin1Char('.') + suffixOf(format));
    }
}

PictureChoice SaveDialog::choice() const {
    const QStringList files = selectedFiles();
    return choiceFor(files.isEmpty() ? QString() : files.front(), typeIndex());
}

}  // namespace vs
