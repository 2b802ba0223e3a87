/*
 * Runs the save and print commands of a window, from the shortcut to the finished file or print
 * job. Each command first asks for a practice series and puts its sheets on paper if there is one;
 * otherwise it takes the current picture. The content is captured by value before the dialog
 * opens, and the work is done in the handler of the dialog's accepted signal. m_dialog lets the
 * two commands have one dialog open between them, while m_folder and m_printer carry the user's
 * choices from one use to the next.
 */
#include "shell/worksheet/worksheetactions.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

#include "shell/widgets/errorbox.h"
#include "shell/widgets/qttext.h"
#include "shell/worksheet/picturefile.h"
#include "shell/worksheet/practicesheets.h"
#include "shell/worksheet/printlayout.h"
#include "shell/worksheet/qtdialogtexts.h"

namespace vs {

namespace {

QAction* windowAction(QWidget* window, const QString& text, const char* name, QKeyCombination key,
                      const QString& tip) {
    auto* action = new QAction(text, window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    // A shortcut works only once its action belongs to a widget; adding it to the window makes the
    // key work there without a menu or button.
    window->addAction(action);
    return action;
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

// `source` must hold a function, since it is called without a check; `series` may be empty, which
// means that there is never a series to put on paper.
WorksheetActions::WorksheetActions(QWidget* window, PictureSource source, SeriesSource series)
    : QObject(window), m_window(window), m_source(std::move(source)), m_series(std::move(series)) {
    setObjectName(QStringLiteral("WorksheetActions"));
    m_save = windowAction(window, qtText(TextId::SaveAction), "SavePictureAction",
                          Qt::CTRL | Qt::Key_S, qtText(TextId::SaveActionTip));
    m_print = windowAction(window, qtText(TextId::PrintAction), "PrintPictureAction",
                           Qt::CTRL | Qt::Key_P, qtText(TextId::PrintActionTip));
    connect(m_save, &QAction::triggered, this, &WorksheetActions::askToSave);
    connect(m_print, &QAction::triggered, this, &WorksheetActions::askToPrint);
}

// The dialog is a child of the window, not of this object, so it has to be deleted here by hand.
// This body runs before the members are destroyed, so m_printer is still there; deleting a null
// pointer does nothing when no dialog is open.
WorksheetActions::~WorksheetActions() {
    delete m_dialog.data();  // a print dialog must not outlive the printer it sets up
}

QString WorksheetActions::folder() const {
    // Checked at each call, because the remembered folder may have been removed since, for example
    // with a memory stick.
    return !m_folder.isEmpty() && QDir(m_folder).exists() ? m_folder : picturesFolder();
}

QPrinter& WorksheetActions::printer() {
    // The page setup is applied only on creation. Repeating it at each call would undo what the
    // user chose in an earlier print dialog.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setDocName(qtText(TextId::ProgramName));
        m_printer->setCreator(qtText(TextId::ProgramName));
    }
    return *m_printer;
}

void WorksheetActions::askToSave() {
    // Pressing the key again, or the other command's key, does nothing while a dialog is open. The
    // QPointer becomes null by itself when the closed dialog is deleted, which frees both commands
    // again.
    if (m_dialog) {
        return;
    }
    if (const PracticeSeries* series = m_series ? m_series() : nullptr) {
        askToSaveSheets(*series);
        return;
    }
    const WorksheetPicture picture = m_source();
    if (picture.isEmpty()) {
        return;
    }
    auto* qtTexts = new QtDialogTexts(this);  // before the dialog, which reads its texts
    auto* dialog = new SaveDialog(m_window, folder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The translation must last as long as the dialog that shows its texts, so it goes when the
    // dialog is destroyed, whether that was accepted or cancelled.
    connect(dialog, &QObject::destroyed, qtTexts, &QObject::deleteLater);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, picture] { save(picture, dialog->choice()); });
    m_dialog = dialog;
    dialog->open();
}

void WorksheetActions::askToPrint() {
    if (m_dialog) {
        return;
    }
    if (const PracticeSeries* series = m_series ? m_series() : nullptr) {
        askToPrintSheets(*series);
        return;
    }
    const WorksheetPicture picture = m_source();
    if (picture.isEmpty()) {
        return;
    }
    // Created before the dialog, as in askToSave, so that the translation is installed when the
    // dialog sets up its texts.
    auto* qtTexts = new QtDialogTexts(this);
    auto* dialog = new QPrintDialog(&printer(), m_window);
    dialog->setObjectName(QStringLiteral("PrintPictureDialog"));
    dialog->setWindowTitle(qtText(TextId::PrintTitle));
    dialog->setAccessibleName(qtText(TextId::PrintTitle));
    dialog->setAccessibleDescription(qtText(TextId::PrintDescription));
    // The drawing fills a single page, so there is no range of pages to choose.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, qtTexts, &QObject::deleteLater);
    connect(dialog, &QDialog::accepted, this, [this, picture] { print(picture); });
    m_dialog = dialog;
    dialog->open();
}

// The task sheet's file is chosen; the solution sheet goes beside it.
void WorksheetActions::askToSaveSheets(const PracticeSeries& series) {
    // Expects that no dialog is open: askToSave has checked m_dialog before it calls this.
    auto* qtTexts = new QtDialogTexts(this);
    auto* dialog = new QFileDialog(
        m_window, qtText(TextId::PracticeSheetSaveTitle),
        QDir(folder()).filePath(QString::fromStdString(series.code()) + QStringLiteral(".pdf")));
    dialog->setObjectName(QStringLiteral("SaveSheetsDialog"));
    dialog->setAccessibleName(qtText(TextId::PracticeSheetSaveTitle));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, qtTexts, &QObject::deleteLater);
    // The sheets are laid out here, before the dialog opens, and the handler keeps its own copy.
    // It holds no reference to `series`, which may change or go away while the dialog is open.
    connect(dialog, &QDialog::accepted, this, [this, dialog, sheets = practiceSheets(series)] {
        const QString path = dialog->selectedFiles().value(0);
        m_folder = QFileInfo(path).absolutePath();
        const SaveResult result = savePracticeSheets(sheets, path);
        if (!result.ok()) {
            showErrorBox(m_window, result.message);
        }
    });
    m_dialog = dialog;
    dialog->open();
}

// Works like askToSaveSheets: the caller has checked m_dialog, and the sheets are laid out before
// the dialog opens. The dialog sets up the same printer object that the handler then prints on, so
// the choices made in it take effect.
void WorksheetActions::askToPrintSheets(const PracticeSeries& series) {
    auto* qtTexts = new QtDialogTexts(this);
    auto* dialog = new QPrintDialog(&printer(), m_window);
    dialog->setObjectName(QStringLiteral("PrintSheetsDialog"));
    dialog->setWindowTitle(qtText(TextId::PrintTitle));
    dialog->setAccessibleName(qtText(TextId::PrintTitle));
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, qtTexts, &QObject::deleteLater);
    connect(dialog, &QDialog::accepted, this, [this, sheets = practiceSheets(series)] {
        if (!printPracticeSheets(printer(), sheets)) {
            showErrorBox(m_window, qtText(TextId::PrintFailed));
        }
    });
    m_dialog = dialog;
    dialog->open();
}

bool WorksheetActions::save(const WorksheetPicture& picture, const PictureChoice& choice) {
    // Set before the attempt, so that after a failure the next dialog opens in the folder the user
    // chose.
    m_folder = QFileInfo(choice.path).absolutePath();
    const SaveResult result = savePicture(picture, choice.path, choice.format);
    if (!result.ok()) {
        showErrorBox(m_window, result.message);
        return false;
    }
    Q_EMIT saved(choice.path, choice.format);
    return true;
}

bool WorksheetActions::print(const WorksheetPicture& picture) {
    if (printPicture(printer(), picture)) {
        return true;
    }
    showErrorBox(m_window, qtText(TextId::PrintFailed));
    return false;
}

}  // namespace vs
