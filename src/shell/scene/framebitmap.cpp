#include "shell/scene/framebitmap.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "core/raster/devicegrid.h"

namespace vs {

namespace {

// Beyond this a maximized panel's bitmap would pass 50 MB; the paint box then scales it.
constexpr qreal LargestFrameRatio = 4.0;

}  // namespace

bool fitFrameBitmap(QImage& bitmap, QSize logical, qreal ratio) {
    if (logical.isEmpty()) {
        return false;
    }
    const qreal held = std::isfinite(ratio) ? std::clamp(ratio, 1.0, LargestFrameRatio) : 1.0;
    const DeviceGrid grid(held);
    const QSize device(static_cast<int>(grid.edge(logical.width())),
                       static_cast<int>(grid.edge(logical.height())));
    if (bitmap.size() == device && bitmap.devicePixelRatio() == held &&
        bitmap.format() == QImage::Format_RGB32) {
        return false;
    }
    bitmap = QImage(device, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(held);
    return true;
}

}  // namespace vs
