// The table's read-back on arbitrary cell texts, from a scene of any paint-box size that
// already holds points. Afterwards the point store keeps its invariants: 0 <= PointCount <= 8,
// PointCount the last place whose x cell holds text, every user slot within the pixel range
// (an empty cell reads the origin), slot 0 and the slots past the eighth untouched. The table a
// frame then shows reads back onto the very same pixels.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scene/frame.h"
#include "core/scene/numbertext.h"
#include "core/scene/scene.h"
#include "core/scene/translationfigure.h"
#include "core/table/lessontable.h"
#include "core/table/tablereadback.h"
#include "core/table/tabletexts.h"
#include "fuzzcheck.h"

namespace {

using vs::fuzz::require;

bool inPixelRange(vs::PixelPoint p) {
    return p.x >= -vs::PixelLimit && p.x <= vs::PixelLimit && p.y >= -vs::PixelLimit &&
           p.y <= vs::PixelLimit;
}

// A scene as the window may hold it before the click: any size, any points the mouse left,
// including points dragged far outside the paper.
vs::Scene sceneBefore(FuzzedDataProvider& input) {
    vs::Scene scene;
    vs::resetGeometry(scene, input.ConsumeIntegralInRange(0, 4000),
                      input.ConsumeIntegralInRange(0, 4000));
    vs::clearPoints(scene);
    scene.HShift = input.ConsumeIntegralInRange(-400, 400);
    scene.VShift = input.ConsumeIntegralInRange(-400, 400);
    scene.PointCount = input.ConsumeIntegralInRange(0, vs::MaxPoints);
    for (int k = 1; k <= vs::MaxPoints; ++k) {
        scene.Points[static_cast<std::size_t>(k)] = {input.ConsumeIntegral<std::int32_t>(),
                                                     input.ConsumeIntegral<std::int32_t>()};
    }
    return scene;
}

void checkStore(const vs::Scene& before, const vs::Scene& after,
                const vs::TypedCoordinates& typed) {
    int lastWithText = 0;
    for (int k = 1; k <= vs::MaxPoints; ++k) {
        if (!typed.x[static_cast<std::size_t>(k)].empty()) {
            lastWithText = k;
        }
    }
    require(after.PointCount >= 0 && after.PointCount <= vs::MaxPoints, "0 <= PointCount <= 8");
    require(after.PointCount == lastWithText, "PointCount is the last place with an x text");
    require(after.Points[0] == before.Points[0], "the origin handle is untouched");
    const std::int32_t origin = vs::originPx(after);
    for (int k = 1; k <= vs::MaxPoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        require(inPixelRange(after.Points[slot]), "user points lie within the pixel range");
        if (typed.x[slot].empty()) {
            require(after.Points[slot].x == origin, "an empty x cell reads the origin");
        }
        if (typed.y[slot].empty()) {
            require(after.Points[slot].y == origin, "an empty y cell reads the origin");
        }
    }
    for (std::size_t slot = vs::MaxPoints + 1; slot < vs::PointSlots; ++slot) {
        require(after.Points[slot] == vs::PixelPoint{}, "slots past the eighth stay zero");
    }
}

// The texts a frame writes for the read-back points, read back once more.
void checkRoundTrip(const vs::Scene& after) {
    vs::TableTexts texts;
    texts.refresh(after, vs::imagesOf(after), vs::originPx(after));
    vs::LessonTable shown;
    shown.refresh(texts);
    vs::Scene reread = after;
    vs::readBackTable(reread, shown.typedCoordinates());
    require(reread.PointCount == after.PointCount, "the shown table keeps the point count");
    for (int k = 1; k <= after.PointCount; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        require(reread.Points[slot] == after.Points[slot], "a shown value reads back unchanged");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const vs::Scene before = sceneBefore(input);
    // The sixteen cell texts, x and y of each place in turn.
    std::string texts[2 * vs::MaxPoints];
    for (std::string& text : texts) {
        text = input.ConsumeRandomLengthString(64);
    }
    vs::TypedCoordinates typed;
    for (int k = 1; k <= vs::MaxPoints; ++k) {
        typed.x[static_cast<std::size_t>(k)] = texts[2 * (k - 1)];
        typed.y[static_cast<std::size_t>(k)] = texts[2 * (k - 1) + 1];
    }
    vs::Scene after = before;
    vs::readBackTable(after, typed);
    checkStore(before, after, typed);
    checkRoundTrip(after);
    return 0;
}
