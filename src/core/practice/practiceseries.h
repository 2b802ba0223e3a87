#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/practice/answercheck.h"
#include "core/practice/practicetask.h"

namespace vs {

// The arrow a hint draws: from the figure's point to its image (index into the figure), with
// the sentence that goes with it.
struct PracticeHint {
    int point = 0;
    std::string text;
};

// A series being worked through: the current task, the tries at it, the hint after the second
// wrong try, the solution after the third, "Nächste Aufgabe" once the task is right or solved,
// and the summary at the end. A plain model: a front end shows what it says and calls check()
// and next() on the pupil's actions.
class PracticeSeries {
public:
    static constexpr int TriesBeforeHint = 2;
    static constexpr int TriesBeforeSolution = 3;

    explicit PracticeSeries(const SeriesSettings& settings);

    const SeriesSettings& settings() const { return m_settings; }
    std::string code() const;
    int length() const { return static_cast<int>(m_tasks.size()); }
    const std::vector<PracticeTask>& tasks() const { return m_tasks; }

    // The current task (0-based) and its heading, "Aufgabe 3 von 10", and its statement. After
    // the end the last task stays current.
    int taskNumber() const { return m_current; }
    const PracticeTask& task() const;
    std::string taskTitle() const;
    std::string statement() const;

    // Checks an answer to the current task and counts the try. Once the task is right or its
    // solution shown, the answer is not counted and the last feedback stays; after the end an
    // answer gives an empty feedback.
    Feedback check(const PracticeAnswer& answer);
    int tries() const { return m_tries; }
    const std::optional<Feedback>& lastFeedback() const { return m_feedback; }
    bool isRight() const { return m_feedback && m_feedback->right; }
    // After the second wrong try: which point's arrow to draw.
    std::optional<PracticeHint> hint() const;
    // The same point without its sentence.
    std::optional<int> hintPoint() const;
    // After the third wrong try the solution shows, with this sentence.
    bool showsSolution() const;
    std::string solutionText() const;

    // Whether "Nächste Aufgabe" can be taken: the task is right or its solution shows.
    bool canMoveOn() const { return isRight() || showsSolution(); }
    // Moves on to the next task, or past the last one to the end; false (nothing changed) while
    // the task is still open or after the end.
    bool next();
    bool isFinished() const { return m_finished; }

    // How many tasks so far were right at the first try, the kind that took the most wrong
    // tries per task (none while every task was right at the first try, and none in a series
    // of one kind), and the summary in words.
    int rightAtFirstTry() const;
    std::optional<TaskKind> hardestKind() const;
    std::string summary() const;

private:
    struct Outcome {
        TaskKind kind;
        int wrongTries = 0;
    };
    void record();

    SeriesSettings m_settings;
    std::vector<PracticeTask> m_tasks;
    int m_current = 0;
    int m_tries = 0;
    int m_wrongTries = 0;
    int m_hintPoint = 0;
    std::optional<Feedback> m_feedback;
    std::vector<Outcome> m_outcomes;  // of the tasks done
    bool m_finished = false;
};

}  // namespace vs
