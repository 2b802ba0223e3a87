// The desktop's frame of a lesson after a sequence of actions: the lesson engine driven as the
// desktop window drives it, its frame drawn by the core's raster canvas in the desktop's pixel
// layout at a device pixel ratio, written as raw RGBA bytes, and the boxes of the frame's texts
// as JSON (their glyphs come from each front end's own font engine, so a comparison leaves
// them out; here the texts are measured roughly and their glyphs are not drawn).
//
// usage: framereference WIDTH HEIGHT RATIO PIXELS.rgba BOXES.json [ACTION...]
// The drawing panel is WIDTH x HEIGHT lesson pixels. Actions:
//   down:BUTTON:X:Y  move:X:Y  up:BUTTON:X:Y    the mouse on the paper (BUTTON L, R or M)
//   track:NAME:POSITION  spin:NAME:up|down  button:NAME  check:NAME:0|1
//   cell:COLUMN:ROW:TEXT  click                 typing into the table, the table's click
//   tick                                        one step of the animation
//   series:CODE                                 practice: the series of a code
//   open:FILE                                   opens a figure file (a refused one ends the
//                                               program with its message and status 1)
//   save:FILE                                   writes the figure as a figure file
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/figure/figurefile.h"
#include "core/raster/devicegrid.h"
#include "core/raster/glyphpainter.h"
#include "core/raster/rastercanvas.h"

namespace {

using namespace vs;

// Measures a text as 7 pixels per character on a 16-pixel line and remembers where its box
// lies on the device grid; draws no glyph.
class BoxRecorder final : public GlyphPainter {
public:
    struct Box {
        std::int64_t x, y, width, height;
    };

    Extent measure(const FontSpec& /*font*/, std::string_view utf8Text) override {
        int characters = 0;
        for (const char c : utf8Text) {
            characters += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
        }
        m_last = Extent{7 * characters, 16};
        return m_last;
    }

    void draw(int deviceX, int deviceY, double ratio, const FontSpec& /*font*/,
              std::string_view /*utf8Text*/) override {
        const DeviceGrid grid(ratio);
        const std::int64_t left = grid.logicalOf(deviceX);
        const std::int64_t top = grid.logicalOf(deviceY);
        boxes.push_back(Box{deviceX, deviceY, grid.edge(left + m_last.width) - deviceX,
                            grid.edge(top + m_last.height) - deviceY});
    }

    std::vector<Box> boxes;

private:
    Extent m_last;
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ':');) {
        parts.push_back(part);
    }
    return parts;
}

MouseButton buttonOf(const std::string& name) {
    return name == "R" ? MouseButton::Right : name == "M" ? MouseButton::Middle : MouseButton::Left;
}

int number(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A figure file's action, everything after "open:" or "save:" being the file's path.
enum class FileAction { None, Done, Failed };

FileAction actOnFile(LessonEngine& engine, const std::string& action) {
    const bool open = action.starts_with("open:");
    if (!open && !action.starts_with("save:")) {
        return FileAction::None;
    }
    const std::string path = action.substr(5);
    if (open) {
        std::ifstream file(path, std::ios::binary);
        if (!file.is_open()) {
            std::cerr << "cannot read " << path << '\n';
            return FileAction::Failed;
        }
        const std::string text((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        const FigureReading reading = readFigure(text);
        if (!reading.ok()) {
            std::cerr << path << ": " << reading.message() << '\n';
            return FileAction::Failed;
        }
        engine.openFigure(*reading.figure());
        return FileAction::Done;
    }
    std::ofstream file(path, std::ios::binary);
    file << writeFigure(engine.figure());
    if (!file.flush()) {
        std::cerr << "cannot write " << path << '\n';
        return FileAction::Failed;
    }
    return FileAction::Done;
}

// One action; false for one that is not known.
bool act(LessonEngine& engine, const std::string& action) {
    const std::vector<std::string> p = split(action);
    const std::size_t n = p.size();
    if (n == 4 && p[0] == "down") {
        engine.PB1MD(buttonOf(p[1]), number(p[2]), number(p[3]));
    } else if (n == 3 && p[0] == "move") {
        engine.PB1MM(number(p[1]), number(p[2]));
    } else if (n == 4 && p[0] == "up") {
        engine.PB1MU(buttonOf(p[1]), number(p[2]), number(p[3]));
    } else if (n == 3 && p[0] == "track") {
        engine.trackBarScrolled(p[1], number(p[2]));
    } else if (n == 3 && p[0] == "spin") {
        engine.spinButtonClicked(p[1], p[2] == "up" ? SpinHalf::Top : SpinHalf::Bottom);
    } else if (n == 2 && p[0] == "button") {
        engine.buttonClicked(p[1]);
    } else if (n == 3 && p[0] == "check") {
        engine.checkBoxClicked(p[1], p[2] == "1");
    } else if (n >= 3 && p[0] == "cell") {
        const std::size_t text = action.find(':', action.find(':', 5) + 1) + 1;
        engine.cellEdited(number(p[1]), number(p[2]), n >= 4 ? action.substr(text) : "");
    } else if (n == 1 && p[0] == "click") {
        engine.B3Click();
    } else if (n == 1 && p[0] == "tick") {
        engine.Timer1Timer();
    } else if (n == 2 && p[0] == "series") {
        engine.openSeries(p[1]);
    } else {
        return false;
    }
    return true;
}

bool writeFiles(const std::vector<std::uint32_t>& pixels,
                const std::vector<BoxRecorder::Box>& boxes, const char* pixelFile,
                const char* boxFile) {
    std::ofstream raw(pixelFile, std::ios::binary);
    for (const std::uint32_t argb : pixels) {
        const char rgba[4] = {static_cast<char>((argb >> 16U) & 0xFFU),
                              static_cast<char>((argb >> 8U) & 0xFFU),
                              static_cast<char>(argb & 0xFFU), static_cast<char>(argb >> 24U)};
        raw.write(rgba, sizeof rgba);
    }
    std::ofstream json(boxFile);
    json << '[';
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        json << (i > 0 ? "," : "") << '[' << boxes[i].x << ',' << boxes[i].y << ','
             << boxes[i].width << ',' << boxes[i].height << ']';
    }
    json << "]\n";
    return raw.good() && json.good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr
            << "usage: framereference WIDTH HEIGHT RATIO PIXELS.rgba BOXES.json [ACTION...]\n";
        return 2;
    }
    const BoxSize panel{number(argv[1]), number(argv[2])};
    const double ratio = std::strtod(argv[3], nullptr);

    LessonEngine engine;
    engine.FormCreate(panel);
    engine.FormShow();
    for (int i = 6; i < argc; ++i) {
        const FileAction onFile = actOnFile(engine, argv[i]);
        if (onFile == FileAction::Failed) {
            return 1;
        }
        if (onFile == FileAction::None && !act(engine, argv[i])) {
            std::cerr << "unknown action: " << argv[i] << '\n';
            return 2;
        }
    }
    engine.clearChanges();

    // The desktop's frame bitmap: the paint box's logical size on the device grid.
    const DeviceGrid grid(ratio);
    const BoxSize box = engine.paintBoxSize();
    const int width = static_cast<int>(grid.edge(box.width));
    const int height = static_cast<int>(grid.edge(box.height));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height));
    BoxRecorder texts;
    RasterCanvas canvas;
    canvas.setGlyphPainter(&texts);
    canvas.begin(PixelBuffer{pixels.data(), width, width, height, ratio, PixelLayout::Argb32});
    engine.drawFrame(canvas);
    canvas.end();

    if (!writeFiles(pixels, texts.boxes, argv[4], argv[5])) {
        std::cerr << "cannot write " << argv[4] << " or " << argv[5] << '\n';
        return 1;
    }
    std::cout << width << ' ' << height << '\n';
    return 0;
}
