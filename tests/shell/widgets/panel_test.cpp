/*
 * Widgets are rendered off screen with grab() and checked pixel by pixel, and a button is driven
 * with synthetic clicks. Colours go in as 0xBBGGRR while rgbOf gives 0xRRGGBB, so 0x800000 in is
 * 0x000080 out.
 */
#include "shell/widgets/panel.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "shell/widgets/speedbutton.h"
#include "widgettesthelpers.h"

namespace vs {
namespace {

TEST(PanelTest, PaintsItsColourGivenAsBgr) {
    Panel panel;
    panel.resize(40, 20);
    EXPECT_EQ(panel.colour(), 0xF0F0F0U);
    panel.setColour(0x800000);  // navy
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(test::rgbOf(image, 0, 0), 0x000080U);
    // (39, 19) is the last pixel of the 40 x 20 panel; with (0, 0) it shows that the fill reaches
    // both corners.
    EXPECT_EQ(test::rgbOf(image, 39, 19), 0x000080U);
}

TEST(PanelTest, ColourStaysWithThePanelWhileTheFontColourReachesItsLabels) {
    Panel panel;
    panel.setColour(0x0000FF);
    panel.setFontColour(0x800000);
    // The label is created after the colours are set, so it must pick up the font colour as a
    // later child.
    auto* label = new QLabel(&panel);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_NE(label->palette().color(QPalette::Window), QColor(0xFF, 0, 0));
}

TEST(PanelTest, KeepsItsCaptionAsGiven) {
    Panel panel;
    panel.setCaption(QStringLiteral("  Körper"));
    EXPECT_EQ(panel.caption(), QStringLiteral("  Körper"));
}

TEST(SpeedButtonTest, IsAFlatUnlatchedButtonWithoutFocusShowingItsGlyph) {
    SpeedButton button;
    QPixmap glyph(17, 17);
    glyph.fill(Qt::red);
    button.setGlyph(glyph);
    button.resize(24, 24);
    EXPECT_TRUE(button.autoRaise());
    EXPECT_FALSE(button.isCheckable());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(button.iconSize(), QSize(17, 17));
    int clicks = 0;
    QObject::connect(&button, &SpeedButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    // Two clicks count twice; a latching button would also have changed its checked state.
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.isChecked());
    const QImage image = button.grab().toImage();
    EXPECT_EQ(test::rgbOf(image, 12, 12), 0xFF0000U);  // the glyph sits in the middle
}

}  // namespace
}  // namespace vs
