// The pupil's answer in practice: points placed and moved on the paper by mouse and keys, the
// sliders of "Verschiebung finden", the typed coordinates of "Koordinaten berechnen", "Prüfen",
// and what the paper shows of it all.
#include <cstddef>
#include <string>

#include "core/controls/sliderrows.h"
#include "core/engine/lessonengine.h"
#include "core/interaction/sliderlabel.h"
#include "core/practice/practicesession.h"
#include "core/practice/practicetable.h"
#include "core/scene/pixelarithmetic.h"

namespace vs {
namespace {

bool placesOnPaper(TaskKind kind) {
    return kind == TaskKind::DrawImage || kind == TaskKind::FindPreimage;
}

// Half units per step of a task's grid.
std::int32_t gridStep(int level) {
    return level >= HighestLevel ? 1 : 2;
}

}  // namespace

// The current task takes answers: the pupil practises, the series goes on, and the task is
// neither right nor solved.
bool LessonEngine::isAnswerOpen() const {
    return isPractising() && !m_practice->series.isFinished() && !m_practice->series.canMoveOn();
}

// The pupil changed the answer: the last check's marks no longer belong to it.
void LessonEngine::answerChanged() {
    PracticeSession& practice = *m_practice;
    practice.marks = false;
    if (!practice.notice.empty()) {
        practice.notice.clear();
        showPracticeState();
    }
    m_frameDue = true;
}

void LessonEngine::practicePress(MouseButton button, int x, int y) {
    if (!isAnswerOpen() || !placesOnPaper(m_practice->series.task().kind)) {
        return;
    }
    PracticeBoard& board = m_practice->board;
    const FrameGeometry g = geometry();
    const GridPoint at = snapToGrid({addPixels(x, -std::int64_t{g.XShift}), y}, g.OriginPx,
                                    m_practice->series.task().level);
    if (!practicePaper(g).contains(at)) {
        return;
    }
    if (button == MouseButton::Left) {
        const bool grabbed = board.pointAt(at) >= 0;
        if (board.press(at)) {
            if (grabbed) {
                m_frameDue = true;  // only the selection moved
            } else {
                answerChanged();
            }
        }
    } else if (button == MouseButton::Right && board.removeAt(at)) {
        answerChanged();
    }
}

void LessonEngine::practiceMove(int x, int y) {
    if (!isAnswerOpen() || !placesOnPaper(m_practice->series.task().kind)) {
        setCursor(CursorShape::Arrow);
        return;
    }
    PracticeBoard& board = m_practice->board;
    const FrameGeometry g = geometry();
    const GridPoint at = snapToGrid({addPixels(x, -std::int64_t{g.XShift}), y}, g.OriginPx,
                                    m_practice->series.task().level);
    if (board.isHeld()) {
        if (practicePaper(g).contains(at) && board.dragTo(at)) {
            answerChanged();
        }
        return;
    }
    setCursor(board.pointAt(at) >= 0 ? CursorShape::Hand : CursorShape::Arrow);
}

void LessonEngine::takePracticeKey(const PracticeKeyStep& step) {
    switch (step.action) {
        case PracticeKeyAction::Toggle:
            D4Click();
            return;
        case PracticeKeyAction::Leave:
            leavePractice();
            return;
        case PracticeKeyAction::Pass:
            return;
        default:
            break;
    }
    if (!isAnswerOpen() || !placesOnPaper(m_practice->series.task().kind)) {
        return;
    }
    const PracticeTask& task = m_practice->series.task();
    PracticeBoard& board = m_practice->board;
    if (step.action == PracticeKeyAction::PlacePoint) {
        // The next point starts on the point it is counted from.
        const int next = board.nextMissing();
        const std::vector<GridPoint> from = task.answersWithFigure() ? task.image() : task.figure;
        if (next >= 0 && board.place(next, from.at(static_cast<std::size_t>(next)))) {
            answerChanged();
        }
    } else if (step.action == PracticeKeyAction::MovePoint) {
        const std::int32_t grid = gridStep(task.level);
        if (board.moveSelected({step.across * grid, step.up * grid}, practicePaper(geometry()))) {
            answerChanged();
        }
    } else if (step.action == PracticeKeyAction::SelectPoint && board.selectNext(step.forward)) {
        m_frameDue = true;
    }
}

void LessonEngine::TB9C() {
    if (isPractising()) {
        takePracticeShift("TB9", m_practice->shift.x);
    }
}

void LessonEngine::TB10C() {
    if (isPractising()) {
        takePracticeShift("TB10", m_practice->shift.y);
    }
}

// A slider of "Verschiebung finden" snaps to the task's grid; once the task is right or solved
// it goes back to the answer's shift.
void LessonEngine::takePracticeShift(std::string_view trackBar, std::int32_t& halfUnits) {
    const PracticeSeries& series = m_practice->series;
    if (series.isFinished() || series.task().kind != TaskKind::FindShift) {
        return;
    }
    std::int32_t snapped = halfUnits;
    if (isAnswerOpen()) {
        snapped = snapShift(m_controls.state(trackBar).position, series.task().level);
    }
    m_controls.setPosition(trackBar, snapped * HalfUnitPx);
    m_controls.setCaption(sliderRowOf(trackBar)->valueLabel,
                          sliderLabel(m_controls.state(trackBar).position));
    if (snapped != halfUnits) {
        halfUnits = snapped;
        answerChanged();
    }
}

// The grid's click in "Koordinaten berechnen": the typed points show on the paper; the task's
// own cells, and a right or solved answer, go back to what they hold.
void LessonEngine::readTypedAnswer() {
    PracticeSession& practice = *m_practice;
    const PracticeSeries& series = practice.series;
    if (series.isFinished() || series.task().kind != TaskKind::ComputeCoordinates) {
        return;
    }
    if (isAnswerOpen()) {
        practice.typed = typedTexts(m_table, series.task());
    }
    writePracticeTable(m_table, series.task(), practice.typed);
    const PracticeAnswer answer = typedAnswer(m_table, series.task());
    std::vector<std::optional<GridPoint>> typedAt;
    for (const AnswerPoint& point : answer.points) {
        typedAt.push_back(point.state == AnswerPoint::State::Placed
                              ? std::optional<GridPoint>(point.at)
                              : std::nullopt);
    }
    if (typedAt != practice.typedAt) {
        practice.typedAt = std::move(typedAt);
        answerChanged();
    }
}

// "Prüfen": the answer as the paper, the sliders or the table hold it, checked; the feedback in
// the practice column, said to a screen reader, and marked on the paper.
void LessonEngine::D5Click() {
    if (!isPractising() || m_practice->series.isFinished()) {
        return;
    }
    PracticeSession& practice = *m_practice;
    PracticeSeries& series = practice.series;
    PracticeAnswer answer;
    switch (series.task().kind) {
        case TaskKind::FindShift:
            answer.shift = practice.shift;
            break;
        case TaskKind::ComputeCoordinates:
            readTypedAnswer();
            answer = typedAnswer(m_table, series.task());
            break;
        default:
            answer = practice.board.answer();
            break;
    }
    const bool open = isAnswerOpen();
    series.check(answer);
    practice.notice.clear();
    if (open) {
        practice.marks = true;
        practice.board.release();
        if (series.showsSolution()) {
            showSolution();
        }
    }
    showPracticeState();
    std::string words;
    for (const std::string& line : practiceFeedback()) {
        words += words.empty() ? "" : " ";
        words += line;
    }
    announce(std::move(words));
}

// After the third wrong try the sliders and the table show the right answer; the paper draws it
// for every kind.
void LessonEngine::showSolution() {
    PracticeSession& practice = *m_practice;
    const PracticeTask& task = practice.series.task();
    if (task.kind == TaskKind::FindShift) {
        practice.shift = task.shift;
        setPracticeSliders(practice.shift);
    } else if (task.kind == TaskKind::ComputeCoordinates) {
        practice.typed.clear();
        practice.typedAt.clear();
        for (const GridPoint p : task.image()) {
            practice.typed.push_back(unitsText(p.x));
            practice.typed.push_back(unitsText(p.y));
            practice.typedAt.emplace_back(p);
        }
        writePracticeTable(m_table, task, practice.typed);
    }
}

PracticePicture LessonEngine::practicePicture() const {
    PracticePicture picture;
    const PracticeSession& practice = *m_practice;
    const PracticeSeries& series = practice.series;
    if (series.isFinished()) {
        return picture;
    }
    picture.task = &series.task();
    if (series.task().kind == TaskKind::ComputeCoordinates) {
        picture.answer = practice.typedAt;
    } else {
        picture.answer = practice.board.points();
    }
    picture.selected = practice.board.selected();
    picture.shift = practice.shift;
    if (practice.marks && series.lastFeedback()) {
        picture.right = series.lastFeedback()->right;
        picture.wrongPoints = series.lastFeedback()->wrongPoints;
    }
    picture.solution = series.showsSolution();
    if (!picture.solution) {
        picture.hintPoint = series.hintPoint().value_or(-1);
    }
    return picture;
}

}  // namespace vs
