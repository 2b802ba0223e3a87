#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/scene/scene.h"

namespace vs::soak {

// A reference model of what the window's events do to the scene, written out plainly from the
// lesson's rules, run beside the real window so that every event can be checked against it:
// the point store with the origin handle, the drag, the sliders and the animation, the view
// switches and the texts the coordinate table must show.
class StoreModel {
public:
    static constexpr int SliderMin = -400;
    static constexpr int SliderMax = 400;
    static constexpr int Columns = 9;
    static constexpr int MostRows = 7;

    enum class Button { Left, Right, Middle };

    // A size change of the drawing panel: new scale and origin, the points dropped, the
    // animation stopped. The drag and the selected slot stay.
    void reset(int paintBoxWidth, int paintBoxHeight, int panelWidth);

    // The paint box's mouse, in its own pixels.
    void press(Button button, int x, int y);
    void move(int x, int y);
    void release();
    bool isOverPoint(int x, int y) const;

    // The x cell of point k (1..8), column then row; its y cell is the next column.
    static std::pair<int, int> xCellOf(int k) {
        return k <= 5 ? std::pair{1, k} : std::pair{4, k - 5};
    }

    // A click on the table: the x and y texts of the eight points' places.
    void readBack(const std::array<std::string, MaxPoints + 1>& xTexts,
                  const std::array<std::string, MaxPoints + 1>& yTexts);

    // A spin-button click or any slider assignment: the position is clamped.
    void setSlider(bool vertical, int position);
    // One step of the animation on the slider CB1 chooses.
    void tick();

    // The texts every data cell must show after a frame, and the grid's row count.
    std::string expectedCell(int column, int row) const;
    int expectedRowCount() const { return count == MaxPoints ? 7 : 6; }

    // What the run has done so far, for its report.
    struct Tally {
        long added = 0;
        long refused = 0;  // a left press on free paper while eight points exist
        long deleted = 0;
        long grabbed = 0;
        long originGrabbed = 0;
        long dragMoves = 0;
        long readBacks = 0;
        long readBacksChanging = 0;  // ... that changed the store
        long resets = 0;
        long ticks = 0;
        long reversals = 0;
    };
    Tally tally;

    std::array<PixelPoint, PointSlots> points{};
    int count = 0;
    int selected = 0;
    bool dragging = false;
    double scale = 0.0;
    std::int32_t origin = 0;
    std::int32_t xShift = 0;

    int hShift = 0;
    int vShift = 0;
    bool direction = true;
    bool running = false;
    int stepWidth = 1;

    bool showGrid = false;
    bool showMmPaper = true;
    bool showAxes = true;
    bool cb1 = false;
    bool cb2 = true;
    bool cb7 = false;

private:
    std::optional<int> pointAt(int x, int y) const;
    void refreshTable();
    void writeEntry(int column, int row, const std::string& label, PixelPoint p);

    std::array<std::string, Columns * MostRows> m_cells{};
};

}  // namespace vs::soak
