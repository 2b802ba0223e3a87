// The figure reader on any text, read as a file and as a link. Whatever the text, it is read
// or refused with a message; a figure that was read writes a file and a link that read back to
// a figure which writes the very same text again (the first writing may round a number to five
// decimals or shorten a title, never the second).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"
#include "core/scene/scene.h"
#include "fuzzcheck.h"

namespace {

using vs::fuzz::require;

void checkReading(const vs::FigureReading& reading) {
    if (!reading.ok()) {
        require(reading.problem() != nullptr, "a refused figure has a problem");
        require(!reading.message().empty(), "a refused figure has a message");
        return;
    }
    const vs::Figure& figure = *reading.figure();
    require(figure.points.size() <= static_cast<std::size_t>(vs::MaxPoints), "at most 8 points");
    require(figure.title.size() <= vs::Figure::TitleLimit, "a title of at most 200 bytes");

    const std::string file = vs::writeFigure(figure);
    const vs::FigureReading fromFile = vs::readFigure(file);
    require(fromFile.ok(), "a written file reads");
    require(vs::writeFigure(*fromFile.figure()) == file, "a written file is stable");

    const std::string link = vs::figureLink(figure);
    const vs::FigureReading fromLink = vs::readFigureLink(link);
    require(fromLink.ok(), "a written link reads");
    require(*fromLink.figure() == *fromFile.figure(), "file and link give the same figure");
    require(vs::figureLink(*fromLink.figure()) == link, "a written link is stable");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(vs::readFigure(text));
    checkReading(vs::readFigureLink(text));
    return 0;
}
