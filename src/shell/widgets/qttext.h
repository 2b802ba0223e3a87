#pragma once

#include <QString>
#include <string_view>

#include "core/text/catalogue.h"

namespace vs {

// A text of the core (UTF-8) as Qt's string.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the catalogue in the chosen language; its placeholders %1, %2, ... are Qt's, for
// QString::arg.
inline QString qtText(TextId id) {
    return qtText(text(id));
}

}  // namespace vs
