#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/lesson/scriptreader.h"
#include "core/lesson/sliderpositions.h"
#include "core/lesson/sortedtextlist.h"

namespace vs {

class LessonHost;
struct Scene;

// Reads the lesson script in Scene::Script: builds the title list, selects the lesson at start
// and runs Neuwert, which resets the scene and, the first time a lesson is shown, lays out the
// control column from the lesson's mask and directives. Errors are ScriptError (a line past
// the end of the script or of the title list).
class LessonInterpreter {
public:
    LessonInterpreter(Scene& scene, LessonHost& host);

    std::string NextLine() { return m_reader.NextLine(); }
    std::int32_t NextNumber() { return m_reader.NextNumber(); }

    // Fills the title list from the title block (line 1 up to the first line that begins
    // with "["); an empty line counts as the title " ". Leaves TitleIndex at 0.
    void listeerstellen();

    // The start-up choice of the lesson: LessonNo 0, StepWidth 1, the wanted title read from
    // line 1, and TitleIndex the last title list entry equal to it (0 when none is).
    void selectStartLesson();

    // Resets the scene and, when the lesson's title differs from LastTitle, applies its layout.
    // Updating is set throughout; a frame is drawn and Updating cleared at the end, also when
    // a step fails, after which the error is thrown on.
    void Neuwert();

    const SortedTextList& TitleList() const { return m_titleList; }
    std::int32_t TitleIndex() const { return m_titleIndex; }

    // The position the slider directive last kept for a track bar (HShift for TB1, VShift for
    // TB2); 0 for a track bar no directive has set.
    std::int32_t sliderPosition(std::string_view trackBar) const;

private:
    void resetAndInterpret();
    void findLessonNumber(std::string_view title);
    void findLessonHeader();
    void applyLayout(const std::string& title, std::string_view mask);
    void applyMask(std::string_view mask);
    void runDirectives();
    void fillDescription();

    Scene& m_scene;
    LessonHost& m_host;
    ScriptReader m_reader;
    SliderPositions m_sliders;
    SortedTextList m_titleList;
    std::int32_t m_titleIndex = 0;
};

}  // namespace vs
