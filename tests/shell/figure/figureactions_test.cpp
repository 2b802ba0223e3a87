// Ctrl+O on the lesson window: the recent figures at the drawing or the file dialog, a question
// only when the pupil's points would be replaced, a German message for anything that is no
// figure with the drawing left as it was, and the saved and opened figures remembered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"
#include "shell/app/desktopwindow.h"
#include "shell/figure/figureactions.h"
#include "shell/figure/recentfigurelist.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/paintbox.h"
#include "shell/worksheet/currentpicture.h"
#include "shell/worksheet/worksheetactions.h"
#include "support/engineprobe.h"

namespace vs {
namespace {

using test::waitUntil;

// A teacher's figure: a flag of five points, shifted by (4|-2), with the grid.
Figure flag() {
    // The tests compare whole figures with ==, so the title, the shift and the switches have to
    // come through writing, reading and opening just as the points do.
    Figure figure;
    figure.title = "Fahne";
    figure.points = {{-3, 0}, {-3, 4}, {-1, 4}, {-1, 3}, {-3, 3}};
    figure.shift = {4, -2};
    figure.switches.grid = true;
    figure.switches.mmPaper = false;
    return figure;
}

// Works on a real lesson window with a temporary folder for figures and settings. Error texts land
// in a list instead of a box, so a test can count and read them without having to close anything.
class FigureWindowTest : public test::DesktopWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        // The recent figures in a settings file of this test alone.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           temporary.filePath(QStringLiteral("settings")));
        // Comes after setPath because a changed path counts only for QSettings objects made later.
        test::DesktopWindowTest::SetUp();
        // The setter hands back the handler it replaces, which is kept for TearDown.
        m_oldHandler =
            setErrorBoxHandler([this](const QString& message) { messages.append(message); });
    }

    // The handler set in SetUp holds this fixture's address, so it has to be gone before the
    // fixture is destroyed.
    void TearDown() override { setErrorBoxHandler(m_oldHandler); }

    FigureActions* actions() { return window.findChild<FigureActions*>(); }

    // Returns the full path of the written file. The QFile closes when the method returns, so the
    // bytes are on disk before a caller opens that path.
    QString writeFile(const QString& name, const std::string& text) {
        const QString path = temporary.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The length comes from the string and the file is not in text mode, so line breaks and
        // bytes such as those of the PNG case arrive unchanged. The line and character numbers in
        // the expected messages rely on that.
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // Sets points by real clicks on the drawing, which gives the window something that opening a
    // figure would replace.
    void placePoints() {
        for (const QPoint p : {QPoint(300, 200), QPoint(450, 260), QPoint(350, 400)}) {
            QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, p);
        }
        ASSERT_EQ(test::sceneOf(window.engine()).PointCount, 3);
    }

    // Ctrl+O typed on the drawing, as a teacher does.
    void typeCtrlO() {
        // A shortcut reaches the window only while it is active, so activation is waited for
        // before the drawing gets the focus and the key.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focus(window.control<PaintBox>("PaintBox1"));
        type(Qt::Key_O, Qt::ControlModifier);
    }

    // Finds a child window by type and object name and waits until it can take keys. Gives null
    // when the time runs out, so callers assert on the result before using it.
    template <typename Widget>
    Widget* waitForActive(const char* name) {
        Widget* found = nullptr;
        const bool open = waitUntil([&] {
            found = window.findChild<Widget*>(QString::fromLatin1(name));
            // Being there is not enough, since a widget can exist before it is shown. A menu
            // becomes the active popup while a dialog or message box becomes the active window, so
            // either one counts.
            return found != nullptr && found->isVisible() &&
                   (QApplication::activePopupWidget() == found ||
                    QApplication::activeWindow() == found);
        });
        // On a timeout the search may still have found a widget that never became active; that one
        // is not handed out.
        return open ? found : nullptr;
    }

    // A deep copy, so a frame kept from before an action stays as it was when the window draws
    // again.
    QImage shownFrame() const { return window.frameBitmap().copy(); }

    // Deletes its folder with the figures and settings in it when the fixture goes.
    QTemporaryDir temporary;
    QStringList messages;

private:
    ErrorBoxHandler m_oldHandler;
};

TEST_F(FigureWindowTest, CtrlOWithoutRecentFiguresGoesToAGermanFileDialogThatOpensTheFigure) {
    QAction* open = actions()->openAction();
    EXPECT_EQ(open->text(), QStringLiteral("Figur öffnen …"));
    EXPECT_EQ(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(window.actions().contains(open));
    const QString path = writeFile(QStringLiteral("fahne.figur.json"), writeFigure(flag()));
    // The empty list is what sends Ctrl+O straight to the file dialog instead of the menu.
    ASSERT_TRUE(recentFigures().isEmpty());

    typeCtrlO();
    auto* dialog = waitForActive<QFileDialog>("OpenFigureDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Figur öffnen"));
    EXPECT_EQ(dialog->accessibleName(), QStringLiteral("Figur öffnen"));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("Figur (*.figur.json)"),
                                                  QStringLiteral("Alle Dateien (*)")}));
    // The button box and the name field can be found because this is Qt's own widget dialog; a
    // dialog of the platform would have no such children.
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));

    // This object name is given by Qt inside its file dialog, not by this program.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([name] { return name->hasFocus(); }));
    // The full path is typed, so the folder the dialog starts in does not matter here.
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
    // No points were set before, so the figure opens without a question. On a failure the figure
    // the engine really has is printed as file text.
    ASSERT_TRUE(waitUntil([this] { return window.engine().figure() == flag(); }))
        << writeFigure(window.engine().figure());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(recentFigures(), QStringList{path});
    // findChild also finds hidden dialogs, so null means that the dialog was deleted and not
    // merely closed.
    EXPECT_TRUE(waitUntil([this] { return window.findChild<QFileDialog*>() == nullptr; }));
}

TEST_F(FigureWindowTest, AnythingThatIsNoFigureIsToldInGermanAndChangesNothing) {
    // With points on the drawing a good file would bring up the question, so its absence below
    // shows that a file is checked before anything is asked.
    placePoints();
    const Figure before = window.engine().figure();
    const QImage shown = shownFrame();
    // A folder with the ending of a figure exists but cannot be read as a file.
    ASSERT_TRUE(QDir(temporary.path()).mkdir(QStringLiteral("ordner.figur.json")));
    // The reason is the part of the message that differs from case to case; it may be a piece of
    // the sentence.
    struct Case {
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {writeFile(QStringLiteral("kaputt.figur.json"), "{\"format\": \"verschiebung-figur\",\n"),
         QStringLiteral("Die Datei ist beschädigt (Zeile 2, Zeichen 1).")},
        {writeFile(QStringLiteral("bild.png"), "\x89PNG\r\n"),
         QStringLiteral("Die Datei enthält ungültige Zeichen (Zeile 1, Zeichen 1)")},
        {writeFile(QStringLiteral("neu.figur.json"),
                   R"({"format": "verschiebung-figur", "version": 2, "points": []})"),
         QStringLiteral("aus einer neueren Version des Programms")},
        {writeFile(QStringLiteral("neun.figur.json"),
                   R"({"format": "verschiebung-figur", "version": 1, "points": )"
                   R"([[0,0],[1,0],[2,0],[3,0],[4,0],[5,0],[6,0],[7,0],[8,0]]})"),
         QStringLiteral("Die Figur hat mehr als 8 Punkte.")},
        // Whitespace past the limit: refused before the reader sees the rest.
        {writeFile(QStringLiteral("gross.figur.json"),
                   "{\"format\": \"verschiebung-figur\", \"version\": 1, \"points\": []}" +
                       std::string(FigureFileLimit, ' ')),
         QStringLiteral("höchstens 64 KiB")},
        {temporary.filePath(QStringLiteral("fehlt.figur.json")),
         QStringLiteral("Die Datei gibt es nicht, oder sie lässt sich nicht lesen.")},
        {temporary.filePath(QStringLiteral("ordner.figur.json")),
         QStringLiteral("Die Datei gibt es nicht, oder sie lässt sich nicht lesen.")},
    };
    // The cases share one window that is not reset in between, so a change left by one of them
    // would also show in those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        messages.clear();
        // The message is there when openFile returns, so nothing is waited for.
        actions()->openFile(c.file);
        ASSERT_EQ(messages.size(), 1);
        // Blank lines part the message into what failed, why, and what became of the drawing.
        const QStringList paragraphs = messages.front().split(QStringLiteral("\n\n"));
        ASSERT_EQ(paragraphs.size(), 3) << messages.front().toStdString();
        EXPECT_EQ(paragraphs[0], QStringLiteral("Die Figur „%1“ konnte nicht geöffnet werden.")
                                     .arg(QFileInfo(c.file).fileName()));
        EXPECT_TRUE(paragraphs[1].contains(c.reason)) << paragraphs[1].toStdString();
        EXPECT_EQ(paragraphs[2], QStringLiteral("Die Zeichnung im Programm bleibt, wie sie ist."));
        EXPECT_EQ(window.engine().figure(), before);
        EXPECT_EQ(shownFrame(), shown);
        EXPECT_EQ(window.findChild<QMessageBox*>(), nullptr) << "no question for a bad file";
    }
    EXPECT_TRUE(recentFigures().isEmpty()) << "a file that is no figure is not remembered";
}

TEST_F(FigureWindowTest, AFigureReplacesThePupilsPointsOnlyAfterTheQuestion) {
    const QString path = writeFile(QStringLiteral("fahne.figur.json"), writeFigure(flag()));
    placePoints();
    const Figure before = window.engine().figure();
    const QImage shown = shownFrame();

    // Escape keeps the pupil's points.
    actions()->openFile(path);
    // openFile has returned with the question still open; the answer comes later through the keys
    // sent here.
    auto* question = waitForActive<QMessageBox>("ReplaceFigureQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(
        question->text(),
        QStringLiteral("Die Figur ersetzt die Punkte, die du gesetzt hast. Trotzdem öffnen?"));
    EXPECT_EQ(question->windowModality(), Qt::WindowModal);
    QStringList buttons;
    for (const QAbstractButton* button : question->buttons()) {
        buttons.append(button->text());
    }
    // The order of the buttons depends on the platform, so the texts are sorted before they are
    // compared.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Öffnen")}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Waits until the box is deleted, so that the next search by name can only meet the new
    // question.
    ASSERT_TRUE(waitUntil([this] { return window.findChild<QMessageBox*>() == nullptr; }));
    EXPECT_EQ(window.engine().figure(), before);
    EXPECT_EQ(shownFrame(), shown);
    // A figure that was turned down is not remembered either.
    EXPECT_TRUE(recentFigures().isEmpty());

    // Enter takes the default: open.
    actions()->openFile(path);
    question = waitForActive<QMessageBox>("ReplaceFigureQuestion");
    ASSERT_NE(question, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return window.engine().figure() == flag(); }));
    EXPECT_NE(shownFrame(), shown);
    EXPECT_EQ(recentFigures(), QStringList{path});

    // Points that came with a figure count as the pupil's too: the next figure asks again.
    actions()->openFile(path);
    ASSERT_NE(waitForActive<QMessageBox>("ReplaceFigureQuestion"), nullptr);
    // Closes the question again, so the test does not end with a modal box open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return window.findChild<QMessageBox*>() == nullptr; }));
}

TEST_F(FigureWindowTest, ALinkOpensAsAFileDoesButLeavesNoRecentFigure) {
    const QImage shown = shownFrame();
    const Figure before = window.engine().figure();
    // A damaged link changes nothing and says so.
    std::string damaged = figureLink(flag());
    // Cutting the last three characters leaves something that still looks like a link but is
    // incomplete.
    damaged.resize(damaged.size() - 3);
    actions()->openLink(QString::fromStdString(damaged));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().startsWith(
        QStringLiteral("Die Figur im Link konnte nicht geöffnet werden.\n\nDer Link ist "
                       "beschädigt")))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().endsWith(
        QStringLiteral("\n\nDie Zeichnung im Programm bleibt, wie sie ist.")));
    EXPECT_EQ(window.engine().figure(), before);
    EXPECT_EQ(shownFrame(), shown);

    // A whole address: no points yet, so no question.
    actions()->openLink(QStringLiteral("https://example.org/verschiebung/#") +
                        QString::fromStdString(figureLink(flag())));
    // Without a question the figure opens within the call, so these checks need no waiting.
    EXPECT_EQ(window.findChild<QMessageBox*>(), nullptr);
    EXPECT_EQ(window.engine().figure(), flag());
    EXPECT_NE(shownFrame(), shown);
    // Still the one message of the damaged link; the good link added none.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(recentFigures().isEmpty());
}

TEST_F(FigureWindowTest, CtrlOOffersTheEightNewestAtTheDrawingAndEnterOpensTheNewest) {
    QStringList files;
    for (int k = 1; k <= 10; ++k) {
        Figure figure = flag();
        // The shift tells the files apart once opened: f1 has 0.5, f5 has 2.5, f10 has 5.
        figure.shift = {static_cast<double>(k) / 2, 0};
        // The ampersand in the name is there for the menu, where a single one would mark a
        // shortcut letter.
        files.append(writeFile(QStringLiteral("f%1 & co.figur.json").arg(k), writeFigure(figure)));
        FigureActions::remember(files.back());
    }
    FigureActions::remember(files[4]);     // f5 again: to the front, not twice
    ASSERT_TRUE(QFile::remove(files[8]));  // f9 is gone
    const QStringList offered = recentFigures();
    // Ten files were remembered. With f5 moved to the front the eight newest are f5, f10, f9, f8,
    // f7, f6, f4, f3. The deleted f9 drops out and f2 does not move up, which leaves seven.
    EXPECT_EQ(offered,
              (QStringList{files[4], files[9], files[7], files[6], files[5], files[3], files[2]}));

    typeCtrlO();
    auto* menu = waitForActive<QMenu>("RecentFiguresMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Zuletzt verwendete Figuren"));
    const QList<QAction*> entries = menu->actions();
    // Seven files and two more entries make nine.
    ASSERT_EQ(entries.size(), offered.size() + 2);  // a line, then the file dialog
    // The single ampersand makes the digit the key for the entry; the doubled one shows as a plain
    // ampersand in the file name.
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 f5 && co.figur.json"));
    EXPECT_EQ(entries[0]->toolTip(), files[4]);
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 f10 && co.figur.json"));
    EXPECT_TRUE(entries[offered.size()]->isSeparator());
    EXPECT_EQ(entries.back()->text(), QStringLiteral("Figur öffnen …"));
    const QWidget* drawing = window.control<PaintBox>("PaintBox1");
    // The menu's position is in screen coordinates, so the drawing's rectangle is mapped to the
    // screen first.
    EXPECT_TRUE(QRect(drawing->mapToGlobal(QPoint(0, 0)), drawing->size())
                    .contains(menu->geometry().topLeft()));
    // The first entry is already chosen, so Enter alone opens the newest figure.
    EXPECT_EQ(menu->activeAction(), entries[0]);

    QTest::keyClick(menu, Qt::Key_Return);
    // 2.5 is the shift of f5, and it is exact in binary, so == is enough.
    ASSERT_TRUE(waitUntil([this] { return window.engine().figure().shift.x == 2.5; }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // The last entry goes on to the file dialog.
    typeCtrlO();
    menu = waitForActive<QMenu>("RecentFiguresMenu");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Up);  // from the first entry round to the last
    EXPECT_EQ(menu->activeAction(), menu->actions().back());
    QTest::keyClick(menu, Qt::Key_Return);
    auto* dialog = waitForActive<QFileDialog>("OpenFigureDialog");
    ASSERT_NE(dialog, nullptr);
    // The dialog starts in the folder of the recent figures.
    EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(temporary.path()).absolutePath());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return window.findChild<QFileDialog*>() == nullptr; }));
}

TEST_F(FigureWindowTest, AFigureSavedWithCtrlSIsTheFirstRecentFigureAndReopensAfterAReset) {
    placePoints();
    auto* worksheets = window.findChild<WorksheetActions*>();
    ASSERT_NE(worksheets, nullptr);
    const QString picture = temporary.filePath(QStringLiteral("blatt.png"));
    const QString figure = temporary.filePath(QStringLiteral("meins.figur.json"));
    // Calls save directly with a path, so no file dialog for saving has to be worked through.
    ASSERT_TRUE(worksheets->save(currentPicture(window.engine()), {picture, PictureFormat::Png}));
    EXPECT_TRUE(recentFigures().isEmpty()) << "a picture is no figure";
    const Figure saved = window.engine().figure();
    // The same picture and the same call as before; the figure format alone makes the file a
    // recent figure.
    ASSERT_TRUE(worksheets->save(currentPicture(window.engine()), {figure, PictureFormat::Figure}));
    EXPECT_EQ(recentFigures(), QStringList{figure});

    // Everything gone, as after maximizing: Ctrl+O and Enter bring the figure back.
    window.openFigure(Figure{});
    // Were there still points, Enter in the menu would lead to the question and the wait below
    // would run out.
    ASSERT_FALSE(window.engine().asksBeforeOpening());
    typeCtrlO();
    auto* menu = waitForActive<QMenu>("RecentFiguresMenu");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return window.engine().figure() == saved; }));
}

}  // namespace
}  // namespace vs
