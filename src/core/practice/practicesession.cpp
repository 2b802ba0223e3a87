/*
 * Empties the pupil's answer and fits it to the series' current task; the board gets a point count
 * only for kinds answered on the paper, otherwise zero.
 */
#include "core/practice/practicesession.h"

#include <cstddef>

namespace vs {

void PracticeSession::startTask() {
    const std::size_t count = series.isFinished() ? 0 : series.task().figure.size();
    const bool onPaper = !series.isFinished() && (series.task().kind == TaskKind::DrawImage ||
                                                  series.task().kind == TaskKind::FindPreimage);
    board.reset(onPaper ? static_cast<int>(count) : 0);
    typed.clear();
    typedAt.assign(count, std::nullopt);
    shift = {};
    marks = false;
    notice.clear();
}

}  // namespace vs
