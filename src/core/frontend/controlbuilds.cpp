/*
 * Decides which controls become widgets, now or ahead of showing, and in what order they stand for
 * the Tab key. The first two answers depend on the state of the model passed in; the rank comes
 * from a table worked out once from a default model.
 */
#include "core/frontend/controlbuilds.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "core/controls/controlinventory.h"
#include "core/frontend/controlfamily.h"
#include "core/frontend/windowparts.h"

namespace vs {

bool buildsNow(const ControlModel& model, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < model.size() && model.isShowing(index);
}

bool buildsAhead(const ControlModel& model, int index) {
    const int ahead = windowParts().aheadPanel;
    if (index < 0 || static_cast<std::size_t>(index) >= model.size()) {
        return false;
    }
    for (int at = index; at != ControlModel::None; at = parentOf(at)) {
        // Tested before visibility, so the panel's own hidden state doesn't count, only that of
        // the controls between it and the index.
        if (at == ahead) {
            return true;
        }
        if (!model.state(at).visible) {
            return false;
        }
    }
    // The walk passed a root without meeting the panel.
    return false;
}

int tabRank(int index) {
    static const std::vector<int> ranks = [] {
        const ControlModel model;
        std::vector<int> worked(model.size(), INT_MAX);
        const auto order = tabOrder();
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            const int place = model.indexOf(order[rank]);
            if (place != ControlModel::None) {
                worked[static_cast<std::size_t>(place)] = static_cast<int>(rank);
            }
        }
        // Children come after their parents: from the back, each parent takes the lowest rank
        // of its children.
        for (std::size_t i = worked.size(); i-- > 0;) {
            const int parent = parentOf(static_cast<int>(i));
            if (parent != ControlModel::None) {
                int& rank = worked[static_cast<std::size_t>(parent)];
                // Children with ranks 4 and 7 give their parent 4. Going backwards, a control has
                // its final rank before it is passed on, so the lowest one climbs through all
                // levels.
                rank = std::min(rank, worked[i]);
            }
        }
        return worked;
    }();
    if (index < 0 || static_cast<std::size_t>(index) >= ranks.size()) {
        return INT_MAX;
    }
    return ranks[static_cast<std::size_t>(index)];
}

}  // namespace vs
