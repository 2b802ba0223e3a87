#include "core/lesson/lessonscript.h"

#include <array>

namespace vs {

namespace {

using namespace std::string_view_literals;

// Lesson 0, "Verschiebung": title block, header, visibility mask, directives, description.
constexpr std::array LessonScript{
    "["sv,
    "Verschiebung"sv,
    "[0"sv,
    "1110010100101"sv,
    "#1"sv,
    "400"sv,
    "-400"sv,
    "25"sv,
    "0"sv,
    "Horizontal"sv,
    "#2"sv,
    "400"sv,
    "-400"sv,
    "25"sv,
    "0"sv,
    "Vertikal"sv,
    "#L21a"sv,
    "#L22"sv,
    "Punkt"sv,
    "x"sv,
    "y"sv,
    "Punkt"sv,
    "x"sv,
    "y"sv,
    "Punkt"sv,
    "x"sv,
    "y"sv,
    "#5"sv,
    "senkrechte Vers."sv,
    "39"sv,
    "#6"sv,
    "Hilfslinien"sv,
    "#C2"sv,
    "#Sa"sv,
    "#M"sv,
    "#H"sv,
    "304"sv,
    "["sv,
    "Mit der linken Maustaste maximal acht Punkte anklicken"sv,
    "An den Rollbalken horizontale und vertikale Verschiebung einstellen"sv,
    "Punktposition durch linken Mausklick und Mausbewegung verändern"sv,
    "Mit rechtem Maustastenklick Punkt wieder löschen"sv,
    "[#]"sv,
    ""sv,
};

}  // namespace

// The views refer to string literals, so the span and its texts stay valid throughout the program.
std::span<const std::string_view> lessonScriptLines() {
    return LessonScript;
}

}  // namespace vs
