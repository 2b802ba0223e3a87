#pragma once

#include <algorithm>
#include <ostream>

namespace vs::test {

// Smallest box (inclusive) around the pixels that are not background.
struct Extent {
    int left = 0, top = 0, right = -1, bottom = -1;
    friend bool operator==(const Extent&, const Extent&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Extent& e) {
        return out << "columns " << e.left << ".." << e.right << ", rows " << e.top << ".."
                   << e.bottom;
    }
};

// The extent of the pixels of a width x height picture for which isBackground(x, y) is false.
template <typename IsBackground>
Extent extentWhereNot(int width, int height, IsBackground isBackground) {
    Extent e{width, height, -1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isBackground(x, y)) {
                e.left = std::min(e.left, x);
                e.top = std::min(e.top, y);
                e.right = std::max(e.right, x);
                e.bottom = std::max(e.bottom, y);
            }
        }
    }
    return e;
}

}  // namespace vs::test
