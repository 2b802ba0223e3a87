// Practice beside the lesson: entering with the lesson kept, leaving with the lesson brought back
// as it was left, the series in the practice column, its checks and its moves on.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/controls/sliderrows.h"
#include "core/engine/lessonengine.h"
#include "core/interaction/sliderlabel.h"
#include "core/practice/practicesession.h"
#include "core/practice/practicetable.h"
#include "core/practice/seriescode.h"
#include "core/text/catalogue.h"

namespace vs {

namespace {

// The series of the first entry: every kind, whole units, ten tasks.
constexpr int FirstLength = 10;

int indexOfLength(int length) {
    for (std::size_t i = 0; i < SeriesLengths.size(); ++i) {
        if (SeriesLengths.at(i) == length) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int indexOfKind(std::optional<TaskKind> kind) {
    return kind ? 1 + static_cast<int>(*kind) : 0;
}

}  // namespace

const Scene& LessonEngine::lessonScene() const {
    return m_kept ? m_kept->scene : m_scene;
}

const PracticeSeries* LessonEngine::practiceSeries() const {
    return m_practice ? &m_practice->series : nullptr;
}

void LessonEngine::D4Click() {
    if (isPractising()) {
        leavePractice();
    } else {
        enterPractice();
    }
}

// The lesson is kept whole and stands still: the scene becomes the paper of practice, with the
// grid and the axes, the origin placed for the whole drawing panel as the tasks were made for.
void LessonEngine::enterPractice() {
    if (isPractising()) {
        return;
    }
    releaseOnPaper(m_scene);
    m_kept = std::make_unique<KeptLesson>(
        KeptLesson{m_scene, m_table, m_timerInterval, m_controls.state("P18").visible});
    setTimerInterval(0);
    m_scene.Running = false;
    m_scene.HShift = 0;
    m_scene.VShift = 0;
    m_scene.ShowGrid = true;
    m_scene.ShowMmPaper = false;
    m_scene.ShowAxes = true;
    resetGeometry(m_scene, m_panel.width, m_panel.height);
    clearPoints(m_scene);
    setCursor(CursorShape::Arrow);
    m_controls.setVisible("P17", false);
    m_controls.setVisible("P33", true);
    m_controls.setCaption("D4", text(TextId::PracticeLeave));
    if (m_practice) {
        showPracticeTask();
    } else {
        startSeries({std::nullopt, LowestLevel, FirstLength,
                     static_cast<std::uint32_t>(m_seeds.below(SeriesSeedLimit))});
    }
}

void LessonEngine::leavePractice() {
    if (!isPractising()) {
        return;
    }
    PracticeSession& practice = *m_practice;
    const PracticeSeries& series = practice.series;
    if (!series.isFinished() && series.task().kind == TaskKind::ComputeCoordinates) {
        practice.typed = typedTexts(m_table, series.task());
    }
    practice.board.release();
    const std::unique_ptr<KeptLesson> kept = std::move(m_kept);
    m_scene = kept->scene;
    m_table.restore(kept->table);
    m_controls.setVisible("P33", false);
    m_controls.setVisible("P17", true);
    m_controls.setVisible("P18", kept->tableShown);
    restoreCaption("D4");
    setCursor(CursorShape::Arrow);
    m_tableLookChanged = true;
    showSwitches();
    m_frameDue = true;
    if (m_panel == m_neuwertPanel) {
        setTimerInterval(kept->timerInterval);
        return;
    }
    // The window changed its size while the pupil practised: the lesson is set up for the new
    // size as a maximize sets it up, and the pupil's points come back where they stood.
    const Figure figure = this->figure();
    m_neuwertPanel = m_panel;
    runNeuwert();
    placeFigurePoints(figure.points);
    Darstellung();
}

bool LessonEngine::openSeries(std::string_view code) {
    const SeriesCodeReading reading = readSeriesCode(code);
    if (!reading.settings) {
        m_error = reading.message;
        m_errorChanged = true;
        return false;
    }
    startSeries(*reading.settings);
    return true;
}

void LessonEngine::startSeries(const SeriesSettings& settings) {
    m_practice = std::make_unique<PracticeSession>(settings);
    m_practice->startTask();
    const SeriesSettings& series = m_practice->series.settings();
    m_controls.setItemIndex("Co4", indexOfKind(series.kind));
    m_controls.setItemIndex("Co5", series.level - LowestLevel);
    m_controls.setItemIndex("Co6", indexOfLength(series.length));
    if (isPractising()) {
        showPracticeTask();
    } else {
        enterPractice();
    }
}

// The settings the practice column's lists show, with a new seed.
SeriesSettings LessonEngine::chosenSettings() {
    SeriesSettings settings = m_practice->series.settings();
    const int kind = m_controls.state("Co4").itemIndex;
    if (kind == 0) {
        settings.kind = std::nullopt;
    } else if (kind > 0 && kind <= static_cast<int>(AllTaskKinds.size())) {
        settings.kind = AllTaskKinds.at(static_cast<std::size_t>(kind - 1));
    }
    const int level = m_controls.state("Co5").itemIndex;
    if (level >= 0) {
        settings.level = LowestLevel + level;
    }
    const int length = m_controls.state("Co6").itemIndex;
    if (length >= 0 && length < static_cast<int>(SeriesLengths.size())) {
        settings.length = SeriesLengths.at(static_cast<std::size_t>(length));
    }
    settings.seed = static_cast<std::uint32_t>(m_seeds.below(SeriesSeedLimit));
    return settings;
}

// "Öffnen": the series of the typed code, or what is wrong with the code.
void LessonEngine::D7Click() {
    if (!isPractising()) {
        return;
    }
    const SeriesCodeReading reading = readSeriesCode(m_controls.state("E5").caption);
    if (!reading.settings) {
        m_practice->notice = reading.message;
        showPracticeState();
        announce(reading.message);
        return;
    }
    startSeries(*reading.settings);
}

// "Neue Reihe": a series of the chosen kind, level and length.
void LessonEngine::D8Click() {
    if (isPractising()) {
        startSeries(chosenSettings());
    }
}

// "Nächste Aufgabe", once the task is right or its solution shows.
void LessonEngine::D6Click() {
    if (!isPractising() || m_practice->series.isFinished()) {
        return;
    }
    PracticeSession& practice = *m_practice;
    if (!practice.series.next()) {
        practice.notice = text(TextId::PracticeCheckFirst);
        showPracticeState();
        announce(practice.notice);
        return;
    }
    practice.startTask();
    showPracticeTask();
}

// Shows the current task in full: the sliders for "Verschiebung finden", the table for
// "Koordinaten berechnen", the texts, and the task said to a screen reader.
void LessonEngine::showPracticeTask() {
    const PracticeSession& practice = *m_practice;
    const PracticeSeries& series = practice.series;
    const bool finished = series.isFinished();
    const TaskKind kind = finished ? TaskKind::DrawImage : series.task().kind;
    m_controls.setVisible("P36", !finished && kind == TaskKind::FindShift);
    m_controls.setVisible("P18", !finished && kind == TaskKind::ComputeCoordinates);
    if (!finished && kind == TaskKind::ComputeCoordinates) {
        writePracticeTable(m_table, series.task(), practice.typed);
    }
    setPracticeSliders(practice.shift);
    setCursor(CursorShape::Arrow);
    m_tableLookChanged = true;
    showPracticeState();
    announce(finished ? series.summary()
                      : formatText(TextId::PracticeAnnounceTask,
                                   {series.taskTitle(), series.statement()}));
}

// The sliders of "Verschiebung finden" at `shift`, stepping by the task's grid.
void LessonEngine::setPracticeSliders(GridPoint shift) {
    const PracticeSeries& series = m_practice->series;
    const int level = series.isFinished() ? LowestLevel : series.task().level;
    const int step = (level >= HighestLevel ? 1 : 2) * HalfUnitPx;
    const auto set = [this, step](std::string_view bar, std::int32_t halfUnits) {
        m_controls.setLineStep(bar, step);
        m_controls.setFrequency(bar, step);
        m_controls.setPosition(bar, halfUnits * HalfUnitPx);
        m_controls.setCaption(sliderRowOf(bar)->valueLabel,
                              sliderLabel(m_controls.state(bar).position));
    };
    set("TB9", shift.x);
    set("TB10", shift.y);
}

// The practice column's texts as the series stands, and a new frame.
void LessonEngine::showPracticeState() {
    const PracticeSeries& series = m_practice->series;
    const bool finished = series.isFinished();
    m_controls.setCaption(
        "L21", finished ? std::string(text(TextId::PracticeFinished)) : series.taskTitle());
    m_controls.setCaption("L26", formatText(TextId::PracticeCodeCurrent, {series.code()}));
    setLines("M3", {finished ? series.summary() : series.statement()});
    setLines("M4", practiceFeedback());
    m_frameDue = true;
}

// What the feedback box says: the last check's findings, the hint, the solution, a notice.
std::vector<std::string> LessonEngine::practiceFeedback() const {
    const PracticeSession& practice = *m_practice;
    const PracticeSeries& series = practice.series;
    std::vector<std::string> lines;
    if (!series.isFinished()) {
        if (const std::optional<Feedback>& feedback = series.lastFeedback()) {
            for (const FeedbackItem& item : feedback->items) {
                lines.push_back(item.text);
            }
        }
        if (series.showsSolution()) {
            lines.push_back(series.solutionText());
        } else if (const std::optional<PracticeHint> hint = series.hint()) {
            lines.push_back(hint->text);
        }
    }
    if (!practice.notice.empty()) {
        lines.push_back(practice.notice);
    }
    return lines;
}

// A memo's lines, written only when they differ.
void LessonEngine::setLines(std::string_view memo, const std::vector<std::string>& lines) {
    if (m_controls.state(memo).items == lines) {
        return;
    }
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    m_controls.setItems(memo, views);
}

void LessonEngine::announce(std::string text) {
    m_announcement = std::move(text);
    m_announcementChanged = true;
}

void LessonEngine::setCursor(CursorShape shape) {
    if (shape != m_cursor) {
        m_cursor = shape;
        m_cursorChanged = true;
    }
}

// The paper keeps its grid for the new size; the lesson waits until the pupil returns.
void LessonEngine::resizeForPractice() {
    resetGeometry(m_scene, m_panel.width, m_panel.height);
    clearPoints(m_scene);
    m_frameDue = true;
}

}  // namespace vs
