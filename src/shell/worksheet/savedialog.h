#pragma once

#include <QFileDialog>
#include <QString>

#include "shell/worksheet/pictureformat.h"

namespace vs {

// The file the user chose and the format to write it in.
struct PictureChoice {
    QString path;
    PictureFormat format = PictureFormat::Png;

    friend bool operator==(const PictureChoice&, const PictureChoice&) = default;
};

// The file types the save dialog offers, in its order: their names in the chosen language and
// the formats they mean.
struct PictureFileType {
    QString name;
    PictureFormat format;
};
QList<PictureFileType> savableFileTypes();

// The file for a name typed in the dialog while the file type `typeIndex` is selected: a name
// with a known ending keeps it and is written in that format (a PNG in the size the type says);
// any other name gets the selected type's ending, except that a figure's "*.json" becomes
// "*.figur.json".
PictureChoice choiceFor(const QString& path, int typeIndex);

// The save dialog (the catalogue's save.title): Qt's own file dialog with German texts,
// keyboard-driven, named for screen readers, offering PNG (at 300 dpi or at screen size), SVG, PDF
// and the figure file. It opens in `folder`.
class SaveDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveDialog(QWidget* parent, const QString& folder);

    // What the user chose; meaningful once the dialog was accepted.
    PictureChoice choice() const;

private:
    void typeSelected(const QString& typeName);
    int typeIndex() const;
};

}  // namespace vs
