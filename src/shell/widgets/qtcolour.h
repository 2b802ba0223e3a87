#pragma once

#include <QColor>

#include "core/scene/colour.h"

namespace vs {

// A colour of the lesson (0xBBGGRR) as Qt takes it.
inline QColor qColour(Colour colour) {
    return QColor::fromRgb(toRgb(colour));
}

}  // namespace vs
