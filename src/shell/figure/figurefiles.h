#pragma once

#include <QString>

#include <optional>

#include "core/figure/figure.h"

namespace vs {

// A figure read for the window, or the whole message that tells why there is none.
struct OpenedFigure {
    std::optional<Figure> figure;
    QString message;  // in the chosen language, for the error box; empty when there is a figure
};

// The figure in the file `path`. A file longer than a figure can be is refused after reading
// one byte past the limit, never read whole; a folder, a device or a pipe is no figure file and
// is not read at all.
OpenedFigure readFigureFile(const QString& path);

// The figure in a link: a whole address, "#figur=..." or "figur=...".
OpenedFigure readFigureLinkText(const QString& link);

}  // namespace vs
