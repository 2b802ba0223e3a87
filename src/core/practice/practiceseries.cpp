/*
 * Runs one practice series from its settings to its closing summary. Answers go through check(),
 * which keeps the latest feedback and counts the tries at the current task; the hint, the solution
 * and the permission to move on are all worked out from these. next() then files the wrong tries
 * as an outcome and clears the state for the following task. The closing figures read only those
 * filed outcomes, so an open task does not count in them.
 */
#include "core/practice/practiceseries.h"

#include <algorithm>
#include <array>

#include "core/practice/seriescode.h"
#include "core/text/catalogue.h"

namespace vs {

// The settings go through their code and back, so the series holds what code() can reproduce; if
// the code cannot be read, the given settings stay. m_tasks is built from m_settings, which must
// therefore stay declared before it.
PracticeSeries::PracticeSeries(const SeriesSettings& settings)
    : m_settings(readSeriesCode(writeSeriesCode(settings)).settings.value_or(settings)),
      m_tasks(generateSeries(m_settings)) {}

std::string PracticeSeries::code() const {
    return writeSeriesCode(m_settings);
}

const PracticeTask& PracticeSeries::task() const {
    return m_tasks.at(static_cast<std::size_t>(m_current));
}

std::string PracticeSeries::taskTitle() const {
    return formatText(TextId::PracticeTaskTitle,
                      {std::to_string(m_current + 1), std::to_string(length())});
}

std::string PracticeSeries::statement() const {
    return taskStatement(task());
}

Feedback PracticeSeries::check(const PracticeAnswer& answer) {
    if (m_finished) {
        return {};
    }
    // Dereferencing is sound here: a right answer needs feedback, and wrong tries are counted only
    // after feedback is stored; next() clears both together.
    if (canMoveOn()) {
        return *m_feedback;
    }
    m_feedback = checkAnswer(task(), answer);
    ++m_tries;
    if (!m_feedback->right) {
        ++m_wrongTries;
        // The hint shows the arrow of the first point the pupil got wrong or left out.
        if (m_wrongTries == TriesBeforeHint) {
            // Stays 0, the first point, when no item names a point. The choice is made once, at
            // exactly the second wrong try, so a third one does not move the arrow.
            m_hintPoint = 0;
            for (const FeedbackItem& item : m_feedback->items) {
                if (item.point >= 0) {
                    m_hintPoint = item.point;
                    break;
                }
            }
        }
    }
    return *m_feedback;
}

std::optional<int> PracticeSeries::hintPoint() const {
    if (m_wrongTries < TriesBeforeHint || isRight()) {
        return std::nullopt;
    }
    return m_hintPoint;
}

std::optional<PracticeHint> PracticeSeries::hint() const {
    if (!hintPoint()) {
        return std::nullopt;
    }
    // For the original points the arrow is followed backwards, from the image point.
    const bool back = task().answersWithFigure();
    return PracticeHint{m_hintPoint,
                        formatText(TextId::PracticeHint,
                                   {pointName(m_hintPoint, back), pointName(m_hintPoint, !back)})};
}

bool PracticeSeries::showsSolution() const {
    return !isRight() && m_wrongTries >= TriesBeforeSolution;
}

std::string PracticeSeries::solutionText() const {
    return showsSolution() ? std::string(text(TextId::PracticeSolution)) : std::string();
}

void PracticeSeries::record() {
    m_outcomes.push_back({task().kind, m_wrongTries});
}

bool PracticeSeries::next() {
    if (m_finished || !canMoveOn()) {
        return false;
    }
    // Must come before the resets, since it stores m_wrongTries and the kind of the task still
    // current.
    record();
    m_tries = 0;
    m_wrongTries = 0;
    m_hintPoint = 0;
    m_feedback.reset();
    if (m_current + 1 >= length()) {
        m_finished = true;
    } else {
        ++m_current;
    }
    return true;
}

int PracticeSeries::rightAtFirstTry() const {
    return static_cast<int>(std::count_if(m_outcomes.begin(), m_outcomes.end(),
                                          [](const Outcome& o) { return o.wrongTries == 0; }));
}

std::optional<TaskKind> PracticeSeries::hardestKind() const {
    if (m_settings.kind) {
        return std::nullopt;
    }
    std::array<int, AllTaskKinds.size()> wrong{};
    std::array<int, AllTaskKinds.size()> count{};
    for (const Outcome& o : m_outcomes) {
        // The kind's value serves as the index, so AllTaskKinds must list the kinds in the order
        // of their values.
        wrong.at(static_cast<std::size_t>(o.kind)) += o.wrongTries;
        ++count.at(static_cast<std::size_t>(o.kind));
    }
    std::optional<TaskKind> hardest;
    std::size_t best = 0;
    // If the best so far has 3 wrong tries in 2 tasks, a kind with 2 in 1 task replaces it, as 2 *
    // 2 > 3 * 1. Kinds without a wrong try are passed over, including those with no task done.
    for (std::size_t k = 0; k < AllTaskKinds.size(); ++k) {
        // Compares wrong[k] / count[k] with the best so far without division; the first kind
        // wins a tie.
        if (wrong.at(k) > 0 &&
            (!hardest || wrong.at(k) * count.at(best) > wrong.at(best) * count.at(k))) {
            hardest = AllTaskKinds.at(k);
            best = k;
        }
    }
    return hardest;
}

std::string PracticeSeries::summary() const {
    const int right = rightAtFirstTry();
    std::string words = formatText(TextId::PracticeSummaryFirstTry,
                                   {std::to_string(right), std::to_string(m_outcomes.size())});
    // Without the empty test, 0 right out of 0 would count as all right.
    if (!m_outcomes.empty() && right == static_cast<int>(m_outcomes.size())) {
        words += ' ';
        words += text(TextId::PracticeSummaryAllRight);
    } else if (const std::optional<TaskKind> hardest = hardestKind()) {
        words += ' ';
        words += formatText(TextId::PracticeSummaryHardest, {taskKindName(*hardest)});
    }
    return words;
}

}  // namespace vs
