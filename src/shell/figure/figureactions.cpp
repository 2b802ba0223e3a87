/*
 * Brings a figure from a recent file, a chosen file or a link into the window through the callback
 * given at construction. Files pass through openFile() and links through openLink(); both lead to
 * offer(), which may ask first, and then to show(), which calls the callback and records a file as
 * recent. The menu, dialog and question return at once and deliver their result later by signal.
 * They share m_asking, which keeps a second one from opening over the first.
 */
#include "shell/figure/figureactions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>
#include <utility>

#include "core/engine/lessonengine.h"
#include "shell/figure/figurefiles.h"
#include "shell/figure/recentfigurelist.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/qttext.h"
#include "shell/worksheet/qtdialogtexts.h"

namespace vs {

namespace {

// Where the file dialog opens: the folder of the newest recent figure while it exists, else the
// user's documents.
QString startFolder() {
    // The list holds only files that still exist, so the folder of the first one needs no check of
    // its own.
    const QStringList recent = recentFigures();
    if (!recent.isEmpty()) {
        return QFileInfo(recent.front()).absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// A menu entry for a file: its number as the key and its name, an "&" in the name kept as it is.
QString entryText(int number, const QString& file) {
    // Number 1 and "a&b.txt" give "&1 a&&b.txt": the single "&" makes the digit the key, the
    // doubled one shows as a plain "&". The name is inserted last, so a "%1" within it is not
    // taken for a placeholder.
    QString name = QFileInfo(file).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(number).arg(name);
}

}  // namespace

// The window becomes the parent of this object and of the action. The engine is kept by reference
// and must outlive both uses of it here, the object and its pending questions.
FigureActions::FigureActions(QWidget* window, QWidget* drawing, const LessonEngine& engine,
                             Opener open)
    : QObject(window),
      m_window(window),
      m_drawing(drawing),
      m_engine(engine),
      m_openFigure(std::move(open)) {
    setObjectName(QStringLiteral("FigureActions"));
    m_open = new QAction(qtText(TextId::FigureOpenAction), window);
    m_open->setObjectName(QStringLiteral("OpenFigureAction"));
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_open->setShortcutContext(Qt::WindowShortcut);
    m_open->setToolTip(qtText(TextId::FigureOpenActionTip));
    m_open->setStatusTip(qtText(TextId::FigureOpenActionTip));
    // A shortcut works only for an action that is attached to a widget.
    window->addAction(m_open);
    connect(m_open, &QAction::triggered, this, &FigureActions::askToOpen);
}

// The pointer clears itself when the widget is deleted. The visibility test covers the time
// between closing and deletion, when the widget still exists but no longer blocks a new one.
bool FigureActions::asking() const {
    return m_asking && m_asking->isVisible();
}

void FigureActions::askToOpen() {
    if (asking()) {
        return;
    }
    const QStringList recent = recentFigures();
    if (recent.isEmpty()) {
        chooseFile();
        return;
    }
    auto* menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("RecentFiguresMenu"));
    menu->setTitle(qtText(TextId::FigureRecent));
    menu->setAccessibleName(qtText(TextId::FigureRecent));
    menu->setToolTipsVisible(true);
    // A new menu is built for each call, so a closed one must delete itself rather than pile up
    // under the window.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    int number = 0;
    for (const QString& file : recent) {
        QAction* entry = menu->addAction(entryText(++number, file));
        entry->setToolTip(QDir::toNativeSeparators(file));
        entry->setStatusTip(QDir::toNativeSeparators(file));
        // After the menu has closed, so that a question or a message has the window to itself.
        connect(
            entry, &QAction::triggered, this, [this, file] { openFile(file); },
            Qt::QueuedConnection);
    }
    menu->addSeparator();
    QAction* choose = menu->addAction(qtText(TextId::FigureOpenAction));
    choose->setObjectName(QStringLiteral("ChooseFigureFileAction"));
    // Queued because chooseFile() returns without effect while the menu still counts as showing.
    connect(choose, &QAction::triggered, this, &FigureActions::chooseFile, Qt::QueuedConnection);
    m_asking = menu;
    // popup() does not wait for a choice. The first entry is then made active so that the keyboard
    // can confirm it straight away.
    menu->popup(m_drawing->mapToGlobal(QPoint(8, 8)), menu->actions().front());
    menu->setActiveAction(menu->actions().front());
}

void FigureActions::chooseFile() {
    if (asking()) {
        return;
    }
    auto* qtTexts = new QtDialogTexts(this);  // before the dialog, which reads its texts
    auto* dialog = new QFileDialog(m_window, qtText(TextId::FigureOpenTitle), startFolder());
    dialog->setObjectName(QStringLiteral("OpenFigureDialog"));
    dialog->setAccessibleName(qtText(TextId::FigureOpenTitle));
    dialog->setAccessibleDescription(qtText(TextId::FigureOpenDescription));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setLabelText(QFileDialog::LookIn, qtText(TextId::SaveLookIn));
    dialog->setLabelText(QFileDialog::FileName, qtText(TextId::SaveFileName));
    dialog->setLabelText(QFileDialog::FileType, qtText(TextId::SaveFileType));
    dialog->setLabelText(QFileDialog::Accept, qtText(TextId::FigureOpenAccept));
    dialog->setLabelText(QFileDialog::Reject, qtText(TextId::FigureOpenReject));
    dialog->setNameFilters({qtText(TextId::FigureFileType), qtText(TextId::FigureAllFiles)});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The texts are needed as long as the dialog lives; without this they would stay with this
    // object after every dialog.
    connect(dialog, &QObject::destroyed, qtTexts, &QObject::deleteLater);
    // Queued so that the dialog has closed before offer() checks asking(); otherwise the chosen
    // figure could be dropped there.
    connect(
        dialog, &QFileDialog::fileSelected, this, [this](const QString& file) { openFile(file); },
        Qt::QueuedConnection);
    m_asking = dialog;
    dialog->open();
}

// On failure neither the callback nor the recent list is touched, so the current figure stays.
void FigureActions::openFile(const QString& path) {
    OpenedFigure opened = readFigureFile(path);
    if (!opened.figure) {
        showErrorBox(m_window, opened.message);
        return;
    }
    offer(*opened.figure, path);
}

void FigureActions::openLink(const QString& link) {
    OpenedFigure opened = readFigureLinkText(link);
    if (!opened.figure) {
        showErrorBox(m_window, opened.message);
        return;
    }
    // The empty path tells show() that there is no file to remember.
    offer(*opened.figure, QString());
}

void FigureActions::remember(const QString& path) {
    rememberFigure(path);
}

void FigureActions::offer(const Figure& figure, const QString& file) {
    if (!m_engine.asksBeforeOpening()) {
        show(figure, file);
        return;
    }
    // Reached only when a question is needed: a figure that arrives while a menu, dialog or
    // question is showing is not opened.
    if (asking()) {
        return;
    }
    auto* question =
        new QMessageBox(QMessageBox::Question, QApplication::applicationDisplayName(),
                        qtText(TextId::FigureReplaceQuestion), QMessageBox::NoButton, m_window);
    question->setObjectName(QStringLiteral("ReplaceFigureQuestion"));
    QPushButton* open =
        question->addButton(qtText(TextId::FigureOpenAccept), QMessageBox::AcceptRole);
    QPushButton* cancel =
        question->addButton(qtText(TextId::FigureOpenReject), QMessageBox::RejectRole);
    question->setDefaultButton(open);
    question->setEscapeButton(cancel);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Figure and path are captured as copies, since the answer comes after this call has returned
    // and its references may be gone. Cancel and Escape both leave another button than `open` as
    // the clicked one, so nothing changes.
    connect(question, &QMessageBox::finished, this, [this, question, open, figure, file] {
        if (question->clickedButton() == open) {
            show(figure, file);
        }
    });
    m_asking = question;
    question->open();
}

// The callback must not be empty, since calling an empty std::function throws. The file joins the
// recent list only after the callback has returned.
void FigureActions::show(const Figure& figure, const QString& file) {
    m_openFigure(figure);
    if (!file.isEmpty()) {
        remember(file);
    }
}

}  // namespace vs
