// The engine's life cycle, its frame and what it tells a front end; the window as the lesson
// interpreter sees it.
#include "core/engine/lessonengine.h"

#include <exception>
#include <utility>

#include "core/frontend/docklayout.h"
#include "core/frontend/windowparts.h"
#include "core/practice/practicedescription.h"
#include "core/practice/practicesession.h"
#include "core/practice/practicetable.h"
#include "core/scene/figuredescription.h"
#include "core/scene/framecomposer.h"
#include "core/scene/translationfigure.h"
#include "core/text/catalogue.h"

namespace vs {

namespace {

// The choices of a new series in practice, in the chosen language: the kind (the mix first),
// the level and the length.
void setPracticeChoices(ControlModel& controls) {
    std::vector<std::string> kinds{std::string(taskKindName(std::nullopt))};
    for (const TaskKind kind : AllTaskKinds) {
        kinds.emplace_back(taskKindName(kind));
    }
    const std::vector<std::string> levels{std::string(text(TextId::PracticeLevelWhole)),
                                          std::string(text(TextId::PracticeLevelHalf))};
    std::vector<std::string> lengths;
    for (const int length : SeriesLengths) {
        lengths.push_back(formatText(TextId::PracticeLength, {std::to_string(length)}));
    }
    const auto set = [&controls](std::string_view name, const std::vector<std::string>& items) {
        const std::vector<std::string_view> views(items.begin(), items.end());
        controls.setItems(name, views);
    };
    set("Co4", kinds);
    set("Co5", levels);
    set("Co6", lengths);
    for (const std::string_view bar : {"TB9", "TB10"}) {
        controls.setMinimum(bar, -8 * UnitPx);
        controls.setMaximum(bar, 8 * UnitPx);
    }
}

}  // namespace

LessonEngine::LessonEngine(std::span<const std::string_view> script)
    : m_interpreter(m_scene, static_cast<LessonHost&>(*this)) {
    m_controls.setItems("ListBox1", script);
    setPracticeChoices(m_controls);
    m_controls.clearChanges();
}

LessonEngine::~LessonEngine() = default;

// A step that fails ends where it failed; its message waits for the front end's error box.
template <typename Step>
void LessonEngine::guarded(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& error) {
        m_error = error.what();
        m_errorChanged = true;
    }
}

void LessonEngine::FormCreate(BoxSize panel) {
    m_panel = panel;
    m_neuwertPanel = panel;
    m_scene.Updating = true;
    m_scene.LastTitle.clear();
    guarded([this] {
        m_scene.Script = m_controls.state("ListBox1").items;
        m_interpreter.listeerstellen();
        m_interpreter.selectStartLesson();
        m_interpreter.Neuwert();
        Darstellung();
        m_scene.Updating = false;
    });
}

void LessonEngine::FormShow() {
    Darstellung();
    m_scene.Updating = false;
}

void LessonEngine::FormDestroy() {
    m_scene.Script.clear();
    m_scene.LastTitle.clear();
}

void LessonEngine::resizePanel(BoxSize panel) {
    m_panel = panel;
    if (isPractising()) {
        resizeForPractice();  // the lesson is set up for the new size when the pupil returns
        return;
    }
    if (panel != m_neuwertPanel) {
        m_neuwertPanel = panel;
        runNeuwert();
    }
}

void LessonEngine::runNeuwert() {
    guarded([this] { m_interpreter.Neuwert(); });
}

void LessonEngine::Darstellung() {
    if (isPractising()) {
        // The table holds the task, not the lesson's points.
        showSwitches();
        m_frameDue = true;
        return;
    }
    m_tableTexts.refresh(m_scene, imagesOf(m_scene), geometry().OriginPx);
    m_table.refresh(m_tableTexts);
    showSwitches();
    m_frameDue = true;
}

// The speed buttons are push buttons, but what they switch is on or off: their checked state
// follows the frame, for whoever asks (a screen reader).
void LessonEngine::showSwitches() {
    m_controls.setChecked("S16", m_scene.ShowMmPaper);
    m_controls.setChecked("S10", m_scene.ShowGrid);
    m_controls.setChecked("S14", m_scene.ShowAxes);
}

std::string LessonEngine::figureDescription() const {
    if (isPractising()) {
        const PracticeSeries& series = m_practice->series;
        return series.isFinished() ? series.summary() : describePractice(practicePicture());
    }
    return describeFigure(m_scene, geometry().OriginPx);
}

FrameGeometry LessonEngine::geometry() const {
    return frameGeometry(m_scene, m_panel, paintBoxSize());
}

BoxSize LessonEngine::paintBoxSize() const {
    // The paint box fills what its docked siblings leave of the drawing panel: the table
    // panel along the bottom takes its height while it shows.
    const ControlBox box = dockedBox(m_controls, windowParts().paintBox, m_panel);
    return {box.width, box.height};
}

bool LessonEngine::arrows() const {
    return m_controls.state("CB2").checked;
}

void LessonEngine::drawFrame(Canvas& canvas) const {
    drawBackground(canvas);
    drawFigure(canvas);
}

void LessonEngine::drawBackground(Canvas& canvas) const {
    drawBackgroundLayer(canvas, m_scene, geometry());
}

void LessonEngine::drawFigure(Canvas& canvas) const {
    if (isPractising()) {
        prepareFigureLayer(canvas, m_scene);
        drawPracticeFigure(canvas, geometry(), practicePicture());
        return;
    }
    drawFigureLayer(canvas, m_scene, geometry(), arrows());
}

bool LessonEngine::isEditableCell(int column, int row) const {
    if (isPractising()) {
        const PracticeSeries& series = m_practice->series;
        return !series.isFinished() && series.task().kind == TaskKind::ComputeCoordinates &&
               isTypingCell(series.task(), column, row);
    }
    return vs::isEditableCell(column, row);
}

BackgroundKey LessonEngine::backgroundKey() const {
    return backgroundKeyOf(m_scene, geometry());
}

EngineChanges LessonEngine::changes() const {
    EngineChanges c;
    c.frame = m_frameDue;
    c.cursor = m_cursorChanged;
    c.timer = m_timerChanged;
    c.helpContext = m_helpChanged;
    c.clipboard = m_clipboardChanged;
    c.error = m_errorChanged;
    c.tableRowCount = m_table.rowCountChanged();
    c.tableLook = m_tableLookChanged;
    c.announcement = m_announcementChanged;
    c.layout = m_controls.placesChanged();
    c.controls = m_controls.changed();
    c.cells = m_table.changedCells();
    return c;
}

void LessonEngine::clearChanges() {
    m_frameDue = false;
    m_cursorChanged = false;
    m_timerChanged = false;
    m_helpChanged = false;
    m_clipboardChanged = false;
    m_errorChanged = false;
    m_tableLookChanged = false;
    m_announcementChanged = false;
    m_controls.clearChanges();
    m_table.clearChanges();
}

void LessonEngine::setTimerInterval(int interval) {
    if (interval != m_timerInterval) {
        m_timerInterval = interval;
        m_timerChanged = true;
        m_pace.restart(interval);
    }
}

// --- LessonHost ---

void LessonEngine::stopAnimationControls() {
    restoreCaption("D1");
    setTimerInterval(0);
    restoreCaption("D2");
}

// The control's designed caption, in the chosen language.
void LessonEngine::restoreCaption(std::string_view control) {
    const int index = m_controls.indexOf(control);
    if (index != ControlModel::None) {
        m_controls.setCaption(control, lessonText(m_controls.design(index).caption));
    }
}

// The script's texts are German; the window shows them in the chosen language.
void LessonEngine::setCaption(std::string_view control, std::string_view text) {
    m_controls.setCaption(control, lessonText(text));
}

void LessonEngine::setVisible(std::string_view control, bool visible) {
    m_controls.setVisible(control, visible);
}

void LessonEngine::setHeight(std::string_view control, int height) {
    m_controls.setHeight(control, height);
}

void LessonEngine::setLeftAndWidth(std::string_view control, int left, int width) {
    m_controls.setLeftAndWidth(control, left, width);
}

// A state set by the lesson runs the control's click handler when it really changes, as a
// click does.
void LessonEngine::setChecked(std::string_view control, bool checked) {
    if (m_controls.setChecked(control, checked)) {
        checkedChanged(control);
    }
}

void LessonEngine::setSliderMinimum(std::string_view slider, int value) {
    if (m_controls.setMinimum(slider, value)) {
        sliderChanged(slider);
    }
}

void LessonEngine::setSliderMaximum(std::string_view slider, int value) {
    if (m_controls.setMaximum(slider, value)) {
        sliderChanged(slider);
    }
}

void LessonEngine::setSliderFrequency(std::string_view slider, int value) {
    m_controls.setFrequency(slider, value);
}

void LessonEngine::setSliderPosition(std::string_view slider, int value) {
    if (m_controls.setPosition(slider, value)) {
        sliderChanged(slider);
    }
}

void LessonEngine::setHelpContext(int context) {
    if (context != m_helpContext) {
        m_helpContext = context;
        m_helpChanged = true;
    }
}

void LessonEngine::setTableRowCount(int rows) {
    m_table.setRowCount(rows);
}

void LessonEngine::setTableCell(int column, int row, std::string_view text) {
    m_table.setCell(column, row, lessonText(text));
}

void LessonEngine::clearMemo() {
    m_controls.clearItems("M2");
}

void LessonEngine::appendMemoLine(std::string_view line) {
    m_controls.appendItem("M2", lessonText(line));
}

void LessonEngine::redraw() {
    Darstellung();
}

}  // namespace vs
