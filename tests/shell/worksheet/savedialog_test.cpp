// The file type and the typed name together decide the file and its format.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "shell/worksheet/savedialog.h"
#include "support/waituntil.h"

namespace vs {
namespace {

// Checks how a typed name and a selected file type are turned into a path and a format, first as a
// plain function and then through the dialog's widgets. The table drives choiceFor without a
// window, one row to a rule. The dialog test then changes the type by keyboard and reads choice()
// after the key presses, so it also shows that the name field follows the type.
struct ChoiceCase {
    const char* name;
    const char* typed;
    int typeIndex;  // in the dialog's order: PNG 300 dpi, PNG screen size, SVG, PDF, figure
    const char* path;
    PictureFormat format;
};

class ChoiceForTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceForTest, GivesTheFileAndItsFormat) {
    const ChoiceCase& c = GetParam();
    const PictureChoice choice = choiceFor(QString::fromUtf8(c.typed), c.typeIndex);
    EXPECT_EQ(choice.path, QString::fromUtf8(c.path));
    EXPECT_EQ(choice.format, c.format);
}

INSTANTIATE_TEST_SUITE_P(
    NamesAndTypes, ChoiceForTest,
    ::testing::Values(
        ChoiceCase{"NoEndingTakesTheType", "/a/blatt", 3, "/a/blatt.pdf", PictureFormat::Pdf},
        ChoiceCase{"EndingWinsOverTheType", "/a/blatt.svg", 0, "/a/blatt.svg", PictureFormat::Svg},
        ChoiceCase{"EndingInCapitals", "/a/Blatt.PDF", 1, "/a/Blatt.PDF", PictureFormat::Pdf},
        ChoiceCase{"PngInPrintQuality", "/a/b.png", 0, "/a/b.png", PictureFormat::Png},
        ChoiceCase{"PngAtScreenSize", "/a/b.png", 1, "/a/b.png", PictureFormat::ScreenPng},
        ChoiceCase{"PngTypedWhileSvgIsSelected", "/a/b.png", 2, "/a/b.png", PictureFormat::Png},
        ChoiceCase{"UnknownEndingGetsTheTypes", "/a/b.jpg", 2, "/a/b.jpg.svg", PictureFormat::Svg},
        ChoiceCase{"TypeOutOfRangeMeansTheFirst", "/a/b", 9, "/a/b.png", PictureFormat::Png},
        ChoiceCase{"FigureWithoutEnding", "/a/haus", 4, "/a/haus.figur.json",
                   PictureFormat::Figure},
        ChoiceCase{"FigureEndingWinsOverTheType", "/a/haus.figur.json", 0, "/a/haus.figur.json",
                   PictureFormat::Figure},
        ChoiceCase{"FigureEndingInCapitals", "/a/Haus.FIGUR.JSON", 2, "/a/Haus.FIGUR.JSON",
                   PictureFormat::Figure},
        ChoiceCase{"PlainJsonBecomesAFigureFile", "/a/haus.json", 4, "/a/haus.figur.json",
                   PictureFormat::Figure},
        ChoiceCase{"PlainJsonWhileAPictureIsSelected", "/a/haus.json", 3, "/a/haus.json.pdf",
                   PictureFormat::Pdf},
        ChoiceCase{"FigureInAFolderWithDots", "/a.figur.json/haus", 4,
                   "/a.figur.json/haus.figur.json", PictureFormat::Figure},
        ChoiceCase{"PngTypedWhileFigureIsSelected", "/a/b.png", 4, "/a/b.png", PictureFormat::Png}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

TEST(SaveDialogTest, ANewFileTypeChangesTheEndingOfTheName) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SaveDialog dialog(nullptr, folder.path());
    dialog.show();
    // The combo box can take the keyboard focus only in an active window, so the key presses below
    // depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Before any input the dialog offers a default name in the given folder with the first type,
    // PNG at 300 dpi.
    EXPECT_EQ(dialog.choice(),
              (PictureChoice{QDir(folder.path()).filePath(QStringLiteral("Verschiebung.png")),
                             PictureFormat::Png}));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    types->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(test::waitUntil([types] { return types->hasFocus(); }));
    QTest::keyClick(types, Qt::Key_End);  // the last type: the figure
    // The choice is read straight after the key press without waiting, so the name must change
    // while the key event is handled.
    EXPECT_EQ(
        dialog.choice(),
        (PictureChoice{QDir(folder.path()).filePath(QStringLiteral("Verschiebung.figur.json")),
                       PictureFormat::Figure}));
    QTest::keyClick(types, Qt::Key_Up);  // PDF: the figure's two-part ending goes as a whole
    EXPECT_EQ(dialog.choice(),
              (PictureChoice{QDir(folder.path()).filePath(QStringLiteral("Verschiebung.pdf")),
                             PictureFormat::Pdf}));
    QTest::keyClick(types, Qt::Key_Up);  // SVG
    // Format and path are checked separately here; the path's ending shows that .pdf was replaced
    // and not added to.
    EXPECT_EQ(dialog.choice().format, PictureFormat::Svg);
    EXPECT_TRUE(dialog.choice().path.endsWith(QStringLiteral("/Verschiebung.svg")));
}

}  // namespace
}  // namespace vs
