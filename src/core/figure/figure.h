#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vs {

// A point or a translation in lesson units (one unit is 50 pixels at every panel size), x to
// the right, y upwards, as the coordinate table and the slider labels show them.
struct UnitPair {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const UnitPair&, const UnitPair&) = default;
};

// The drawing's switches. A file that leaves one out means the lesson's start value, the one
// given here.
struct FigureSwitches {
    bool grid = false;               // S10, the dotted unit grid
    bool mmPaper = true;             // S16, the millimetre paper
    bool axes = true;                // S14, the coordinate axes
    bool arrows = true;              // CB2 "Hilfslinien", an arrow from each point to its image
    bool verticalAnimation = false;  // CB1, the animation moves the vertical slider
    bool table = false;              // CB7 "Tabelle anzeigen"
    friend bool operator==(const FigureSwitches&, const FigureSwitches&) = default;
};

// What a figure file or link holds: the pupil's points, the translation and the switches of
// the drawing, and a title. Everything is in units, never in pixels, so a figure keeps its
// place on a panel of any size.
struct Figure {
    // The most bytes of UTF-8 a title keeps.
    static constexpr std::size_t TitleLimit = 200;

    std::string title;             // may be empty
    std::vector<UnitPair> points;  // A, B, C, ... at most MaxPoints
    UnitPair shift;                // the sliders TB1 and TB2: position / 50
    FigureSwitches switches;
    friend bool operator==(const Figure&, const Figure&) = default;
};

}  // namespace vs
