// Ctrl+S and Ctrl+P on the lesson window: dialogs in German, named for screen readers and
// worked by the keyboard; the saved and printed drawing is the one the window shows; a save
// that fails changes neither the old file nor the lesson.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "core/figure/figurefile.h"
#include "ordinaryuser.h"
#include "outsidetools.h"
#include "shell/app/desktopwindow.h"
#include "shell/app/helptext.h"
#include "shell/app/picturecopy.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/trackbar.h"
#include "shell/worksheet/currentpicture.h"
#include "shell/worksheet/picturefile.h"
#include "shell/worksheet/savedialog.h"
#include "shell/worksheet/worksheetactions.h"
#include "support/engineprobe.h"

namespace vs {
namespace {

using test::waitUntil;

// Drives saving and printing through the real lesson window by keyboard and judges the results
// from the files written. SetUp draws a triangle with its image and diverts error messages into a
// list, which the tests expect to be empty or to hold the one failure they provoke. openSaveDialog
// and typeFileName carry out the two halves of a save, and a test can pick a file type between
// them. Saved pictures are compared with shownPicture(), figures with the engine's own, and the
// printed page with a PDF saved from the same engine.
class WorksheetWindowTest : public test::DesktopWindowTest {
protected:
    void SetUp() override {
        test::DesktopWindowTest::SetUp();
        ASSERT_TRUE(temporary.isValid());
        // A figure with its image and the millimetre paper, so the picture is more than paper.
        for (const QPoint p : {QPoint(300, 200), QPoint(450, 260), QPoint(350, 400)}) {
            // The clicks go to the drawing area as a pupil's would, and the three of them set the
            // triangle's corners.
            QTest::mouseClick(window.control<PaintBox>("PaintBox1"), Qt::LeftButton, {}, p);
        }
        // This moves the image away from the figure; the figure test later expects the same 60 as
        // the horizontal shift.
        window.control<TrackBar>("TB1")->setValue(60);
        // If a click were lost, later comparisons could still pass on a poorer picture, so setting
        // up stops here.
        ASSERT_EQ(test::sceneOf(window.engine()).PointCount, 3);
        // Error messages land in the list, where the tests can read their wording. The handler
        // captures this fixture, so the old one is kept and put back in TearDown before the
        // fixture is destroyed.
        m_oldHandler =
            setErrorBoxHandler([this](const QString& message) { messages.append(message); });
    }

    void TearDown() override { setErrorBoxHandler(m_oldHandler); }

    WorksheetActions* actions() { return window.findChild<WorksheetActions*>(); }

    // Returns null when the window or the dialog does not become active in time. Callers must
    // check the result before using it, since ASSERT is not possible in a function that returns a
    // value.
    SaveDialog* openSaveDialog() {
        // Without a window manager nothing gives the window back the focus a dialog had.
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            return nullptr;
        }
        // Ctrl+S is typed from a known control, so the shortcut is tested while a widget inside
        // the window holds the focus.
        focus(window.control<TrackBar>("TB1"));
        type(Qt::Key_S, Qt::ControlModifier);
        SaveDialog* dialog = nullptr;
        // Being visible is not enough: keys typed afterwards reach the dialog only once it is the
        // active window.
        const bool open = waitUntil([&] {
            dialog = window.findChild<SaveDialog*>();
            return dialog != nullptr && dialog->isVisible() &&
                   QApplication::activeWindow() == dialog;
        });
        return open ? dialog : nullptr;
    }

    // Types a whole path into the dialog's file name and presses Enter.
    static void typeFileName(SaveDialog* dialog, const QString& path) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failed ASSERT leaves this helper but not the test that called it; the caller notices
        // when the file it waits for does not appear.
        ASSERT_NE(name, nullptr);
        name->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitUntil([name] { return name->hasFocus(); }));
        // Selecting everything first makes the typed path replace the suggested name instead of
        // being inserted into it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    }

    // The part of the window's frame that the drawing area shows.
    QImage shownPicture() const {
        // Images of different formats do not compare as equal, so this side and the loaded file
        // are both brought to RGB32.
        return visiblePicture(window.frameBitmap(), window.control<PaintBox>("PaintBox1")->size())
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir temporary;
    QStringList messages;

private:
    ErrorBoxHandler m_oldHandler;
};

TEST_F(WorksheetWindowTest, TheCommandsAreNamedWithTheirKeysAndListedInTheHelp) {
    QAction* save = actions()->saveAction();
    QAction* print = actions()->printAction();
    EXPECT_EQ(save->text(), QStringLiteral("Bild speichern …"));
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(print->text(), QStringLiteral("Drucken …"));
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // A QAction's shortcut works only once the action belongs to a widget, so membership in the
    // window is checked as well as the key itself.
    EXPECT_TRUE(window.actions().contains(save));
    EXPECT_TRUE(window.actions().contains(print));
    EXPECT_TRUE(window.control<PaintBox>("PaintBox1")
                    ->accessibleDescription()
                    .contains(QStringLiteral("Strg+S speichert es, Strg+P druckt es")));
    const QString help = helpTopic(TranslationLessonHelpContext).html;
    for (const char* text :
         {"Strg+S", "Bild speichern", "Strg+P", "Drucken", "1 cm", "PNG", "SVG", "PDF"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(text))) << text;
    }
}

TEST_F(WorksheetWindowTest, CtrlSOpensAGermanNamedDialogAndTheKeyboardSavesTheShownDrawing) {
    SaveDialog* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bild speichern"));
    EXPECT_EQ(dialog->accessibleName(), QStringLiteral("Bild speichern"));
    EXPECT_FALSE(dialog->accessibleDescription().isEmpty());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // The dialog must block the lesson window while it is open, so that the drawing cannot change
    // between opening and saving.
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        labels.append(label->text());
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("Dateiname:"))) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Dateityp:")));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    // Qt's own texts in German too.
    auto* newFolder = dialog->findChild<QToolButton*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(newFolder, nullptr);
    EXPECT_EQ(newFolder->toolTip(), QStringLiteral("Neuen Ordner erstellen"));

    // Tab reaches the file type; the arrow key picks the screen-size PNG.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->count(), 5);
    // The limit of 12 turns a broken tab order into a failed check below instead of an endless
    // loop.
    for (int tab = 0; tab < 12 && !types->hasFocus(); ++tab) {
        type(Qt::Key_Tab);
    }
    ASSERT_TRUE(types->hasFocus());
    // The list starts at index 0, PNG at 300 dpi, so one step down reaches the screen-size PNG.
    // With that type the file has one pixel for each pixel of the drawing, which makes the exact
    // comparison with the window possible.
    type(Qt::Key_Down);
    EXPECT_EQ(types->currentIndex(), 1);

    const QString path = temporary.filePath(QStringLiteral("blatt.png"));
    typeFileName(dialog, path);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), shownPicture());
    // The dialog must be gone, not merely hidden, or the next search for a SaveDialog could find
    // the old one.
    EXPECT_TRUE(waitUntil([this] { return window.findChild<SaveDialog*>() == nullptr; }));

    // The next save starts in the same folder; Escape leaves it.
    SaveDialog* again = openSaveDialog();
    ASSERT_NE(again, nullptr);
    // Both sides go through QDir, so a difference in how the path is written does not matter.
    EXPECT_EQ(again->directory().absolutePath(), QDir(temporary.path()).absolutePath());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([this] { return window.findChild<SaveDialog*>() == nullptr; }));
}

TEST_F(WorksheetWindowTest, CtrlSWithTheFigureTypeWritesAFigureThatReadsBackAsTheLessonsFigure) {
    SaveDialog* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    // The spy has to be connected before Enter is pressed, or the signal could be missed.
    QSignalSpy saved(actions(), &WorksheetActions::saved);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    for (int tab = 0; tab < 12 && !types->hasFocus(); ++tab) {
        type(Qt::Key_Tab);
    }
    ASSERT_TRUE(types->hasFocus());
    type(Qt::Key_End);
    EXPECT_EQ(types->currentText(), QStringLiteral("Figur (*.figur.json)"));

    // A name without an ending gets the figure's.
    typeFileName(dialog, temporary.filePath(QStringLiteral("haus")));
    const QString path = temporary.filePath(QStringLiteral("haus.figur.json"));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const FigureReading reading = readFigure(file.readAll().toStdString());
    ASSERT_TRUE(reading.ok()) << reading.message();
    const Figure expected = window.engine().figure();
    // The file is compared with what the engine holds now. The checks after it make sure that this
    // was the full triangle with its shift, not two empty figures that happen to agree.
    EXPECT_EQ(*reading.figure(), expected);
    ASSERT_EQ(expected.points.size(), 3U);
    // Exact equality is fine here: the slider's 60 pixels are divided by the same constant, and no
    // measuring comes in between.
    EXPECT_EQ(expected.shift.x, 60.0 / UnitPx);
    ASSERT_EQ(saved.size(), 1);
    // The signal reports the finished path with .figur.json, not the name as typed.
    EXPECT_EQ(saved.front().at(0).toString(), path);
    EXPECT_EQ(saved.front().at(1).value<PictureFormat>(), PictureFormat::Figure);
}

TEST_F(WorksheetWindowTest, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTheLesson) {
    // A QTemporaryDir is readable by its owner alone, so the ordinary user could not even reach
    // the folder inside it.
    ASSERT_TRUE(test::openToEveryone(temporary.path()));
    const QString folder = temporary.filePath(QStringLiteral("nur-lesen"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("blatt.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("das alte Arbeitsblatt");
    old.close();
    // The folder and the file change owner while the folder can still be written to; it becomes
    // read-only afterwards.
    ASSERT_TRUE(test::giveToTestUser(folder) && test::giveToTestUser(path));
    ASSERT_TRUE(test::makeReadOnly(folder));
    // This is a copy, not a reference, because the engine's scene must be compared with its
    // earlier state after the failed save.
    const Scene before = test::sceneOf(window.engine());
    const QImage shownBefore = shownPicture();

    SaveDialog* dialog = openSaveDialog();
    ASSERT_NE(dialog, nullptr);
    {
        // An administrator may write into a read-only folder, so the save would succeed under such
        // an account. The ordinary user's rights apply until this block ends.
        const test::AsOrdinaryUser user;
        ASSERT_TRUE(user.isOrdinary());
        // The dialog asks before replacing a file, in a loop of its own; the teacher says yes.
        bool asked = false;
        // Pressing Enter does not return while the question is open, so the answer has to come
        // from a timer that is already running. It looks every 10 ms for a modal message box, and
        // stops before clicking so that it answers once.
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                answer.stop();
                question->button(QMessageBox::Yes)->click();
            }
        });
        answer.start();
        typeFileName(dialog, path);
        ASSERT_TRUE(waitUntil([this] { return !messages.isEmpty(); }));
        EXPECT_TRUE(asked);
    }
    // This runs after the block, with the test's own rights back in force.
    test::openToEveryone(folder);  // so that the temporary folder can go

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("darf keine Datei angelegt werden")))
        << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QStringLiteral("„blatt.pdf“ ist unverändert")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("das alte Arbeitsblatt"));
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("blatt.pdf")});
    const Scene& after = test::sceneOf(window.engine());
    EXPECT_EQ(after.Points, before.Points);
    EXPECT_EQ(after.PointCount, before.PointCount);
    EXPECT_EQ(after.HShift, before.HShift);
    EXPECT_EQ(after.VShift, before.VShift);
    EXPECT_EQ(shownPicture(), shownBefore);
}

TEST_F(WorksheetWindowTest, CtrlPOpensTheNamedPrintDialogAndPrintsTheShownDrawingOnA4) {
    const QString printed = temporary.filePath(QStringLiteral("druck.pdf"));
    // This is a reference to the printer the actions use, so the output file set here takes effect
    // when the dialog is accepted.
    QPrinter& printer = actions()->printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // Qt switches a printer to PDF output when the file name ends in .pdf, so no real printer is
    // needed.
    printer.setOutputFileName(printed);  // the PDF printer

    focus(window.control<PaintBox>("PaintBox1"));
    type(Qt::Key_P, Qt::ControlModifier);
    QPrintDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = window.findChild<QPrintDialog*>();
        return dialog != nullptr && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(dialog->accessibleName(), QStringLiteral("Drucken"));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // Enter must not be typed before the dialog is active, or it would go to the lesson window.
    ASSERT_TRUE(waitUntil([dialog] { return QApplication::activeWindow() == dialog; }));
    type(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(printed); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    // The same drawing as saved as a PDF, at the same size, in the middle of an A4 sheet.
    const test::ToolRun info = test::runTool(QStringLiteral("pdfinfo"), {printed});
    EXPECT_TRUE(info.output.contains(QStringLiteral("(A4)"))) << info.output.toStdString();
    const QString pdf = temporary.filePath(QStringLiteral("blatt.pdf"));
    // The comparison file is made from the engine directly, without a dialog, and shows the
    // drawing as it is after printing.
    ASSERT_TRUE(savePicture(currentPicture(window.engine()), pdf, PictureFormat::Pdf).ok());
    const QImage page = test::popplerRendering(printed, temporary.filePath(QStringLiteral("d")));
    const QImage saved = test::popplerRendering(pdf, temporary.filePath(QStringLiteral("b")));
    ASSERT_FALSE(page.isNull());
    ASSERT_FALSE(saved.isNull());
    const QSize drawing(1714, 1344);  // 857 x 672 pixels at 0.2 mm, 10 render pixels per mm
    // The corner is the centred position in render pixels: (210 - 171.4) / 2 = 19.3 mm from the
    // left and (297 - 134.4) / 2 = 81.3 mm from the top, times 10.
    const QImage middle = page.copy(QRect(QPoint(193, 813), drawing));
    const QImage whole = saved.copy(QRect(QPoint(), drawing));
    // Small differences in shade are let through: a pixel with channel differences of 10, 8 and 6
    // adds up to 24 and is not counted, while 25 is. Fewer than 2303 of the 2303616 pixels may
    // differ.
    long differing = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor a(middle.pixel(x, y));
            const QColor b(whole.pixel(x, y));
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                     std::abs(a.blue() - b.blue()) >
                                 24
                             ? 1
                             : 0;
        }
    }
    EXPECT_LT(differing, drawing.width() * drawing.height() / 1000);
}

}  // namespace
}  // namespace vs
