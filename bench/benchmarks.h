#pragma once

namespace vs::bench {

// The drawing panel of the designed window, and the large one the frames are also drawn at.
inline constexpr int DesignedPanelWidth = 857;
inline constexpr int DesignedPanelHeight = 672;
inline constexpr int LargePanelWidth = 1920;
inline constexpr int LargePanelHeight = 1080;

// frame/<size>/table_shown, frame/<size>/table_hidden, floor/fill/<size>, floor/copy/<size>
// for the designed panel (857 x 672) and 1920 x 1080.
void registerFrameBenchmarks();

// aid/grid, aid/mm_paper, aid/axes and figure on the canvas of a bitmap of the designed size.
void registerDrawingBenchmarks();

// table/refresh, hit_test, FormatNumber, ParseNumber.
void registerLogicBenchmarks();

}  // namespace vs::bench
