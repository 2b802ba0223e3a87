#pragma once

#include <string>
#include <vector>

#include "storemodel.h"

namespace vs {
class TFInter;
}

namespace vs::soak {

// Compares the window with the model: the point store slot by slot, the drag, the scale and
// shift of the frame, the sliders with their labels, the animation, the switches and check
// boxes. Appends a line for every difference.
void compareWindow(TFInter& window, const StoreModel& model, std::vector<std::string>& mismatches);

}  // namespace vs::soak
