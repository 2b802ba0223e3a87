// F1 opens the lesson's help beside the window, from wherever the focus is; Escape closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "desktopwindow.h"
#include "shell/app/helptext.h"
#include "shell/app/helpwindow.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"
#include "support/lessoncontrols.h"

namespace vs {
namespace {

using test::waitUntil;
using HelpWindowTest = test::DesktopWindowTest;

// Gives null until a help window exists. The help is a child object of the lesson window although
// it is a window of its own, so findChild reaches it.
HelpWindow* helpOf(TFInter& window) {
    return window.findChild<HelpWindow*>();
}

struct FocusPlace {
    const char* name;
    // A function instead of a pointer, because the rows are made before the fixture has built the
    // window that holds the control.
    std::function<QWidget*(TFInter&)> control;
};

// The fixture is already a ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HelpKeyTest : public test::DesktopWindowTest,
                    public ::testing::WithParamInterface<FocusPlace> {};

TEST_P(HelpKeyTest, F1OpensTheLessonHelpWithoutBlockingAndEscapeClosesIt) {
    window.control<QCheckBox>("CB7")->setChecked(true);  // the table can take the focus too
    focus(GetParam().control(window));
    // No help may exist yet, so the one found after the key was made by F1.
    ASSERT_EQ(helpOf(window), nullptr);

    type(Qt::Key_F1);
    HelpWindow* help = helpOf(window);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(waitUntil([help] { return help->isVisible(); }));
    // Three separate matters: the help is a top-level window, it is not modal itself, and no other
    // modal widget blocks the lesson either.
    EXPECT_TRUE(help->isWindow());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Hilfe: Verschiebung"));
    const QString text = help->plainText();
    for (const char* topic :
         {"Punkte setzen", "Löschen", "Horizontal", "Vertikal", "Pfeilknöpfe", "Millimeterpapier",
          "Gitter", "Koordinatenachsen", "Hilfslinien", "senkrechte Vers.", "Tabelle", "Simulation",
          "Verzögerung", "Schrittweite", "Escape"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }

    // type() sends the key to the application's focus widget, so Escape would go to the lesson
    // window if the help were not active yet.
    ASSERT_TRUE(waitUntil([help] { return QApplication::activeWindow() == help; }));
    type(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([help] { return !help->isVisible(); }));
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    FromEveryPartOfTheWindow, HelpKeyTest,
    ::testing::Values(
        FocusPlace{"Slider", [](TFInter& w) -> QWidget* { return w.control<TrackBar>("TB1"); }},
        FocusPlace{"Drawing",
                   [](TFInter& w) -> QWidget* { return w.control<PaintBox>("PaintBox1"); }},
        FocusPlace{"Table",
                   [](TFInter& w) -> QWidget* { return test::tablePart<StringGrid>(w, "SG1"); }},
        FocusPlace{"TitleStrip",
                   [](TFInter& w) -> QWidget* { return w.control<SpeedButton>("S14"); }},
        FocusPlace{"AnimationButton",
                   [](TFInter& w) -> QWidget* { return w.control<QPushButton>("D2"); }}),
    [](const ::testing::TestParamInfo<FocusPlace>& row) { return std::string(row.param.name); });

// `help` is kept from the first F1, so after the second one the count of 1 and its visibility show
// that the same window is still in use.
TEST_F(HelpWindowTest, TheLessonGoesOnWhileTheHelpIsOpenAndF1ReusesTheWindow) {
    focus(window.control<TrackBar>("TB1"));
    type(Qt::Key_F1);
    HelpWindow* help = helpOf(window);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(waitUntil([help] { return help->isVisible(); }));

    // The lesson window still takes the pupil's keys.
    window.activateWindow();
    // Opening the help may have taken the activation, and a control gets the keyboard focus only
    // in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    focus(window.control<TrackBar>("TB1"));
    type(Qt::Key_Right);
    // One step from 0, so the key reached the slider exactly once.
    EXPECT_EQ(window.control<TrackBar>("TB1")->value(), 1);

    type(Qt::Key_F1);
    EXPECT_EQ(window.findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(help->isVisible());

    // The close button works like Escape.
    QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("HelpClose")), Qt::LeftButton);
    // Checked without waiting, so the click itself must have hidden the window by the time it
    // returns.
    EXPECT_FALSE(help->isVisible());
}

TEST(HelpTopicTest, OtherHelpContextsGetTheShortGeneralPage) {
    const HelpTopic lesson = helpTopic(TranslationLessonHelpContext);
    // Zero and a negative number are among them, so a context without a page of its own must still
    // give a usable topic.
    for (const int context : {101, 0, -1, 305}) {
        const HelpTopic other = helpTopic(context);
        EXPECT_EQ(other.title, QStringLiteral("Hilfe: Affine Bewegung")) << context;
        EXPECT_FALSE(other.html.isEmpty()) << context;
        EXPECT_LT(other.html.size(), lesson.html.size()) << context;
        // The lesson's help is expected to contain this word, so its absence shows that the
        // lesson's page was not handed out here.
        EXPECT_FALSE(other.html.contains(QStringLiteral("Schrittweite"))) << context;
    }
}

}  // namespace
}  // namespace vs
