#pragma once

#include <string>

#include "core/practice/practicedrawing.h"

namespace vs {

// The paper of a practice task in words, for a screen reader: the points the task gives (for
// "Verschiebung finden" the figure and the image to reach), the pupil's points or shift, the
// selected point and, where points are placed on the paper, how the keys place them. Empty
// without a task.
std::string describePractice(const PracticePicture& picture);

}  // namespace vs
