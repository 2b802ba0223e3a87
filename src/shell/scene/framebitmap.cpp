#include "shell/scene/framebitmap.h"

#include <QImage>

#include <algorithm>
#include <cmath>

#include "core/raster/devicegrid.h"

namespace vs {

bool fitFrameBitmap(QImage& bitmap, QSize logical, qreal ratio) {
    if (logical.isEmpty()) {
        return false;
    }
    const qreal held = std::isfinite(ratio)
                           ? std::clamp(ratio, DeviceGrid::SmallestRatio, DeviceGrid::LargestRatio)
                           : 1.0;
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
