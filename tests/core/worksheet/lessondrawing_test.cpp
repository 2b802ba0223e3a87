// The worksheet's drawing taken from the lesson: the frame as shown, kept as it was while the
// lesson goes on, and its SVG document named in the chosen language.
#include "core/worksheet/lessondrawing.h"

#include <gtest/gtest.h>

#include <string>

#include "core/engine/lessonengine.h"
#include "support/languagescope.h"
#include "support/recordingcanvas.h"

namespace vs {
namespace {

using test::describeAll;
using test::RecordingCanvas;

constexpr BoxSize Designed{857, 672};

// Gives every text a width of 7 pixels per byte, so the SVG does not depend on the fonts of the
// machine. Bytes are counted, not letters: a UTF-8 ß is 14 wide.
struct FixedMeasure final : TextMeasure {
    TextExtent measure(const FontSpec&, std::string_view text) override {
        return {static_cast<int>(text.size()) * 7, 16, 13};
    }
};

// Runs a drawing on a new recording canvas and returns its calls as texts. Two drawings are equal
// if they make the same calls in the same order.
std::vector<std::string> drawn(const std::function<void(Canvas&)>& draw) {
    RecordingCanvas canvas;
    draw(canvas);
    return describeAll(canvas.calls());
}

class LessonDrawingTest : public ::testing::Test {
protected:
    // The click places point A at x 1, y 1: 436 - 50 - 336 = 50 pixels to the right and 336 - 286
    // = 50 up. The button is released as well, so that no drag is left open.
    void SetUp() override {
        engine.FormCreate(Designed);
        engine.FormShow();
        engine.PB1MD(MouseButton::Left, 436, 286);
        engine.PB1MU(MouseButton::Left, 436, 286);
    }

    std::vector<std::string> frame() const {
        return drawn([this](Canvas& canvas) { engine.drawFrame(canvas); });
    }

    LessonEngine engine;
};

TEST_F(LessonDrawingTest, IsTheFrameAsShownAtThePaintBoxsSize) {
    const LessonDrawing drawing = lessonDrawing(engine);
    EXPECT_EQ(drawing.size, Designed);
    EXPECT_EQ(drawn(drawing.draw), frame());

    engine.checkBoxClicked("CB7", true);  // the table takes room from the paint box
    const LessonDrawing withTable = lessonDrawing(engine);
    // The drawing must follow the present paint box, not the designed size.
    EXPECT_EQ(withTable.size, engine.paintBoxSize());
    EXPECT_LT(withTable.size.height, Designed.height);
    EXPECT_EQ(drawn(withTable.draw), frame());
}

TEST_F(LessonDrawingTest, KeepsTheMomentItWasTakenWhileTheLessonGoesOn) {
    const LessonDrawing drawing = lessonDrawing(engine);
    const std::vector<std::string> before = frame();
    engine.PB1MD(MouseButton::Left, 536, 286);
    engine.PB1MU(MouseButton::Left, 536, 286);
    engine.trackBarScrolled("TB1", 100);
    // Makes sure that the second point and the slider did change the picture. Otherwise the
    // comparisons below would hold even for a drawing that follows the live engine.
    ASSERT_NE(frame(), before);
    EXPECT_EQ(drawn(drawing.draw), before);
    EXPECT_EQ(drawn(drawing.draw), before) << "drawn again, the same";
    // A drawing taken now shows the new state, so the old picture belongs to the earlier drawing
    // and not to the engine.
    EXPECT_EQ(drawn(lessonDrawing(engine).draw), frame());
}

TEST_F(LessonDrawingTest, TheSvgIsAtTrueScaleAndNamedInTheChosenLanguage) {
    FixedMeasure measure;
    const std::string german = worksheetSvg(lessonDrawing(engine), measure);
    // Five pixels make a millimetre: 857 / 5 = 171.4 and 672 / 5 = 134.4. A unit of 50 pixels is
    // then 10 mm, the 1 cm that the description names.
    EXPECT_NE(german.find("width=\"171.4mm\" height=\"134.4mm\" viewBox=\"0 0 857 672\""),
              std::string::npos);
    EXPECT_NE(german.find("<title>Verschiebung</title>"), std::string::npos);
    EXPECT_NE(german.find("<desc>Zeichnung im Maßstab 1 Einheit = 1 cm</desc>"), std::string::npos);
    EXPECT_NE(german.find(">A<"), std::string::npos) << "the pupil's point";
    const LanguageScope english("en");
    // The drawing is taken again under English, and no German word for the scale may remain in the
    // document.
    const std::string translated = worksheetSvg(lessonDrawing(engine), measure);
    EXPECT_NE(translated.find("<title>Translation</title>"), std::string::npos);
    EXPECT_EQ(translated.find("Maßstab"), std::string::npos);
}

}  // namespace
}  // namespace vs
