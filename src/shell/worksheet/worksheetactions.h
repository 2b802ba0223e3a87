#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "core/practice/practiceseries.h"
#include "shell/worksheet/savedialog.h"
#include "shell/worksheet/worksheetpicture.h"

class QAction;
class QDialog;
class QPrinter;
class QWidget;

namespace vs {

// Saving and printing the drawing for worksheets: Ctrl+S and Ctrl+P (the catalogue's
// save.action and print.action) on the lesson window. Each takes the drawing as it is at the key
// press, opens its dialog without blocking the program (window-modal), and saves or prints once the
// dialog is accepted. A failure is told in the standard error box; the lesson is never touched.
// While the pupil practises, the two commands put the series on paper instead: its task sheet and
// its solution sheet, saved as two PDF files side by side or printed one after the other.
class WorksheetActions : public QObject {
    Q_OBJECT
public:
    using PictureSource = std::function<WorksheetPicture()>;
    // The series being practised, or none while the lesson shows.
    using SeriesSource = std::function<const PracticeSeries*()>;

    // Owned by `window`, whose actions the two commands become.
    WorksheetActions(QWidget* window, PictureSource source, SeriesSource series = {});
    ~WorksheetActions() override;
    WorksheetActions(const WorksheetActions&) = delete;
    WorksheetActions& operator=(const WorksheetActions&) = delete;

    QAction* saveAction() const { return m_save; }
    QAction* printAction() const { return m_print; }

    void askToSave();
    void askToPrint();
    void askToSaveSheets(const PracticeSeries& series);
    void askToPrintSheets(const PracticeSeries& series);

    // Saves the picture as chosen; on failure shows why. The folder is remembered either way.
    bool save(const WorksheetPicture& picture, const PictureChoice& choice);
    // Prints the picture with the printer as set; on failure shows why.
    bool print(const WorksheetPicture& picture);

    // The folder the save dialog opens in: the last one used while it exists, else the
    // user's pictures folder.
    QString folder() const;
    // The printer, kept from print to print with the user's choices; A4 portrait at first.
    QPrinter& printer();

Q_SIGNALS:
    // A file was saved completely as `path`.
    void saved(const QString& path, vs::PictureFormat format);

private:
    QWidget* m_window;
    PictureSource m_source;
    SeriesSource m_series;
    QAction* m_save = nullptr;
    QAction* m_print = nullptr;
    QString m_folder;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QDialog> m_dialog;  // the open dialog, if one is
};

}  // namespace vs
