/*
 * Answers who a control's parent and children are from tables built once, on first use, out of a
 * default model's design. All children lie in one flat array, and a second array of start offsets
 * marks each control's run, so both lookups need no search.
 */
#include "core/frontend/controlfamily.h"

#include <cstddef>
#include <vector>

#include "core/controls/controlmodel.h"

namespace vs {
namespace {

struct Family {
    std::vector<int> parents;
    // The children of every control, each control's run after the one before; the roots last.
    std::vector<int> children;
    std::vector<std::size_t> firstChild;  // per control, then the roots; one more at the end
};

Family workOut() {
    const ControlModel model;
    const std::size_t count = model.size();
    Family family;
    family.parents.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        family.parents.push_back(model.indexOf(model.design(static_cast<int>(i)).parent));
    }
    // Children are counted per parent, the roots in the last slot.
    const auto slotOf = [count](int parent) {
        return parent == ControlModel::None ? count : static_cast<std::size_t>(parent);
    };
    std::vector<std::size_t> counts(count + 1, 0);
    for (const int parent : family.parents) {
        ++counts[slotOf(parent)];
    }
    // Running sums turn counts into starts. For three controls where 1 and 2 are children of root
    // 0, the counts 2, 0, 0, 1 give 0, 2, 2, 2, 3 and the children 1, 2, 0.
    family.firstChild.assign(count + 2, 0);
    for (std::size_t slot = 0; slot <= count; ++slot) {
        family.firstChild[slot + 1] = family.firstChild[slot] + counts[slot];
    }
    family.children.assign(count, ControlModel::None);
    // A copy of the starts serves as write positions, leaving firstChild intact. Filling by rising
    // index keeps siblings in inventory order.
    std::vector<std::size_t> next(family.firstChild.begin(), family.firstChild.end() - 1);
    for (std::size_t i = 0; i < count; ++i) {
        family.children[next[slotOf(family.parents[i])]++] = static_cast<int>(i);
    }
    return family;
}

const Family& family() {
    static const Family worked = workOut();
    return worked;
}

}  // namespace

int parentOf(int index) {
    const Family& f = family();
    if (index < 0 || static_cast<std::size_t>(index) >= f.parents.size()) {
        return ControlModel::None;
    }
    return f.parents[static_cast<std::size_t>(index)];
}

// None asks for the roots; any other index out of range gives an empty span. The span points into
// the static table, so it stays valid after the call.
std::span<const int> childrenOf(int index) {
    const Family& f = family();
    const std::size_t count = f.parents.size();
    std::size_t slot = count;
    if (index != ControlModel::None) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            return {};
        }
        slot = static_cast<std::size_t>(index);
    }
    const std::span<const int> all = f.children;
    return all.subspan(f.firstChild[slot], f.firstChild[slot + 1] - f.firstChild[slot]);
}

}  // namespace vs
