/*
 * Hooks F1 help, picture copying, worksheet actions and figure opening onto the lesson window. The
 * lambdas hold the window by reference and ask it for its help context, frame or size only when
 * they run, so they work on its state at that moment.
 */
#include "shell/app/desktopintegration.h"

#include <QKeySequence>
#include <QShortcut>

#include "shell/app/helptext.h"
#include "shell/app/helpwindow.h"
#include "shell/app/picturecopy.h"
#include "shell/app/tfinter.h"
#include "shell/figure/figureactions.h"
#include "shell/widgets/paintbox.h"
#include "shell/worksheet/currentpicture.h"
#include "shell/worksheet/worksheetactions.h"

namespace vs {

void setUpDesktopIntegration(TFInter& window) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    help->setObjectName(QStringLiteral("HelpShortcut"));
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, &window, [&window] {
        // The first F1 creates the page as a direct child of the window; later ones find that
        // child again even after it was closed, because closing the dialog only hides it.
        auto* page = window.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (page == nullptr) {
            page = new HelpWindow(&window);
        }
        page->showTopic(helpTopic(window.helpContext()));
    });

    new PictureCopy(window.paintBox(), [&window] {
        return visiblePicture(window.frameBitmap(), window.paintBox()->size());
    });
    WorksheetActions* worksheets = setUpWorksheets(window, window.engine());
    new FigureActions(&window, window.paintBox(), window.engine(),
                      [&window](const Figure& figure) { window.openFigure(figure); });
    // Only a save in the figure format is remembered; a save in another format is passed over.
    QObject::connect(worksheets, &WorksheetActions::saved, &window,
                     [](const QString& path, PictureFormat format) {
                         if (format == PictureFormat::Figure) {
                             FigureActions::remember(path);
                         }
                     });
}

}  // namespace vs
