#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vs {

// The four kinds of practice task.
enum class TaskKind : std::uint8_t {
    DrawImage,           // the figure and the shift are given; the pupil places the image
    FindShift,           // the figure and its image are given; the pupil sets the sliders
    ComputeCoordinates,  // the figure's coordinates and the shift; the pupil types the image's
    FindPreimage,        // the image and the shift are given; the pupil places the figure
};

inline constexpr std::array AllTaskKinds{TaskKind::DrawImage, TaskKind::FindShift,
                                         TaskKind::ComputeCoordinates, TaskKind::FindPreimage};

// What a series is made of: one kind, or a mix of all four (no kind), its level (1 whole
// units, 2 half units), its length (5, 10 or 20 tasks) and the seed of its random numbers.
struct SeriesSettings {
    std::optional<TaskKind> kind;
    int level = 1;
    int length = 10;
    std::uint32_t seed = 0;
    friend bool operator==(const SeriesSettings&, const SeriesSettings&) = default;
};

inline constexpr std::array SeriesLengths{5, 10, 20};
inline constexpr int LowestLevel = 1;
inline constexpr int HighestLevel = 2;

// The kind's name as the pupil reads it ("Bild zeichnen"); the mix's name for no kind.
std::string_view taskKindName(std::optional<TaskKind> kind);

}  // namespace vs
