#include "core/lesson/lessoninterpreter.h"

#include <algorithm>

#include "core/lesson/directive.h"
#include "core/lesson/lessonhost.h"
#include "core/lesson/visibilitymask.h"
#include "core/scene/scene.h"
#include "core/table/tableplaces.h"

namespace vs {

namespace {

bool beginsWithBracket(std::string_view line) {
    return !line.empty() && line.front() == '[';
}

// Empty title and description lines are shown as one blank.
std::string blankIfEmpty(std::string line) {
    if (line.empty()) {
        line.push_back(' ');  // not line = " ": GCC 12 warns falsely (-Wrestrict) at -O3
    }
    return line;
}

}  // namespace

LessonInterpreter::LessonInterpreter(Scene& scene, LessonHost& host)
    : m_scene(scene), m_host(host), m_reader(scene) {}

void LessonInterpreter::listeerstellen() {
    m_titleList.clear();
    m_scene.ScriptPos = 1;
    std::string line;
    do {
        line = blankIfEmpty(NextLine());
        if (!beginsWithBracket(line)) {
            m_titleList.add(line);
        }
    } while (!beginsWithBracket(line));
    m_titleIndex = 0;
}

void LessonInterpreter::selectStartLesson() {
    m_scene.LessonNo = 0;
    m_scene.StepWidth = 1;
    m_scene.ScriptPos = 1;
    std::string wanted;
    for (std::int32_t line = 0; line <= m_scene.LessonNo; ++line) {
        wanted = NextLine();
    }
    for (std::int32_t i = 0; i < m_titleList.count(); ++i) {
        if (m_titleList.at(i) == wanted) {
            m_titleIndex = i;
        }
    }
}

void LessonInterpreter::Neuwert() {
    m_scene.Updating = true;
    try {
        resetAndInterpret();
    } catch (...) {
        m_host.redraw();
        m_scene.Updating = false;
        throw;
    }
    m_host.redraw();
    m_scene.Updating = false;
}

std::int32_t LessonInterpreter::sliderPosition(std::string_view trackBar) const {
    return m_sliders.positionOf(m_scene, trackBar);
}

void LessonInterpreter::resetAndInterpret() {
    m_host.stopAnimationControls();
    m_scene.Running = false;
    const BoxSize box = m_host.paintBoxSize();
    resetGeometry(m_scene, box.width, box.height);

    const std::string title = m_titleList.at(m_titleIndex);
    m_host.setCaption("P14", title);
    findLessonNumber(title);
    clearPoints(m_scene);
    findLessonHeader();
    const std::string mask = NextLine();
    m_host.setVisible("P1", false);
    if (title != m_scene.LastTitle) {
        applyLayout(title, mask);
    }
}

// LessonNo is the place of the title among the lines from line 1 on, counted from 0.
void LessonInterpreter::findLessonNumber(std::string_view title) {
    m_scene.ScriptPos = 1;
    std::int32_t counter = 0;
    do {
        ++counter;
    } while (NextLine() != title);
    m_scene.LessonNo = counter - 1;
}

// Reading goes on after the lesson's header line; without one it starts at line 0, whose
// text then serves as the mask.
void LessonInterpreter::findLessonHeader() {
    std::string header(1, '[');  // not "[" + ...: GCC 12 warns falsely (-Wrestrict) at -O3
    header += std::to_string(m_scene.LessonNo);
    const auto& script = m_scene.Script;
    const auto found = std::find(script.begin(), script.end(), header);
    m_scene.ScriptPos =
        found == script.end() ? 0 : static_cast<std::int32_t>(found - script.begin()) + 1;
}

void LessonInterpreter::applyLayout(const std::string& title, std::string_view mask) {
    m_host.setVisible("S14", false);
    m_host.setVisible("S10", true);
    m_host.setVisible("S16", true);
    m_host.setVisible("P9", false);
    applyMask(mask);
    m_scene.LastTitle = title;
    m_host.setTableRowCount(TableRows);
    runDirectives();
    fillDescription();
}

void LessonInterpreter::applyMask(std::string_view mask) {
    for (const MaskGroup& entry : maskGroups()) {
        m_host.setVisible(entry.group, maskShows(mask, entry.position));
    }
}

// Up to and including the line that is exactly "["; lines that name no directive are skipped.
void LessonInterpreter::runDirectives() {
    DirectiveContext context{m_scene, m_host, m_reader, m_sliders};
    for (std::string line = NextLine(); line != "["; line = NextLine()) {
        if (const Directive* directive = findDirective(line)) {
            directive->run(context, *directive);
        }
    }
}

// The lines up to the next one that begins with "[" (which is not shown).
void LessonInterpreter::fillDescription() {
    m_host.clearMemo();
    for (std::string line = blankIfEmpty(NextLine()); !beginsWithBracket(line);
         line = blankIfEmpty(NextLine())) {
        m_host.appendMemoLine(line);
    }
}

}  // namespace vs
