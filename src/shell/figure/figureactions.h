#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "core/figure/figure.h"

class QAction;
class QWidget;

namespace vs {

class LessonEngine;

// Ctrl+O (the catalogue's figure.open.action) on the lesson window: a small menu at the drawing
// with the figures opened or saved last and the file dialog as its last entry, or the file dialog
// straight away while there are none. A figure that cannot be read is told in the standard error
// box and changes nothing; one that would replace points the pupil has set is opened only after a
// question. Menus, dialogs and the question never block the program.
class FigureActions : public QObject {
    Q_OBJECT
public:
    // Shows a figure in the window, in place of the pupil's.
    using Opener = std::function<void(const Figure&)>;

    // Owned by `window`, whose action Ctrl+O becomes; the menu shows at `drawing`. The engine
    // answers whether to ask before opening.
    FigureActions(QWidget* window, QWidget* drawing, const LessonEngine& engine, Opener open);

    QAction* openAction() const { return m_open; }

    // Ctrl+O: the menu of recent figures, or the file dialog when there are none.
    void askToOpen();
    // The file dialog, filtered for figure files.
    void chooseFile();
    // Reads the figure file and opens it (after the question, if the engine asks for one); on
    // a problem shows why. A figure opened joins the recent figures.
    void openFile(const QString& path);
    // The same for the figure in a link.
    void openLink(const QString& link);
    // A figure file saved or opened: the first of the recent figures.
    static void remember(const QString& path);

private:
    // A menu, dialog or question of ours is showing.
    bool asking() const;
    void offer(const Figure& figure, const QString& file);
    void show(const Figure& figure, const QString& file);

    QWidget* m_window;
    QWidget* m_drawing;
    const LessonEngine& m_engine;
    Opener m_openFigure;
    QAction* m_open = nullptr;
    QPointer<QWidget> m_asking;  // the menu, dialog or question shown last
};

}  // namespace vs
