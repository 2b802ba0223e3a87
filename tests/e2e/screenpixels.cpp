// Reads pixels of the X screen for the end-to-end test: the picture a real program shows,
// as the X server holds it.
//
//   screenpixels get X Y                        prints the colour as RRGGBB
//   screenpixels expect X Y RRGGBB [TIMEOUT_MS] waits until the pixel has the colour
//   screenpixels expect-not X Y RRGGBB [TIMEOUT_MS]
//                                               waits until it has any other colour
//   screenpixels save FILE.png                  writes the whole screen, for a failure report
//   screenpixels settled FILE.png X Y W H [TIMEOUT_MS]
//                                               waits until the rectangle shows the same in two
//                                               looks 200 ms apart, and writes it
//   screenpixels match FILE.png X Y [TIMEOUT_MS [RX RY RW RH]]
//                                               waits until the screen at (X, Y) shows the
//                                               image, or its part RX, RY, RW x RH
//
// The waiting forms poll, so a frame the program is still drawing is awaited; on time-out
// they print what the pixel shows and exit with 1. Bad arguments or no display exit with 2.
#include <xcb/xcb.h>

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Reads pixels from the root window of an X server and prints, saves or compares them. openDisplay
// fills this record once, and the reading functions take from it how the server stores a pixel.
// pixelAt fetches one pixel and grab a rectangle; settled and match repeat grab until the picture
// fits or time runs out, while main does the same with pixelAt for single colours. The screen and
// visual pointers lead into data owned by the connection, so they end with xcb_disconnect.
struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_visualtype_t* visual = nullptr;
    int bitsPerPixel = 0;
    bool lsbFirst = true;
};

// The screen names its root visual only by number, so the visuals of each depth are searched for
// the entry that holds the colour masks.
xcb_visualtype_t* rootVisual(xcb_screen_t* screen) {
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual) {
                return visual.data;
            }
        }
    }
    return nullptr;
}

std::optional<Display> openDisplay() {
    Display display;
    // A null name makes xcb use the DISPLAY environment variable.
    display.connection = xcb_connect(nullptr, nullptr);
    // xcb_connect does not return null on failure; the error has to be asked for.
    if (xcb_connection_has_error(display.connection) != 0) {
        return std::nullopt;
    }
    const xcb_setup_t* setup = xcb_get_setup(display.connection);
    display.screen = xcb_setup_roots_iterator(setup).data;
    display.visual = rootVisual(display.screen);
    // This is the server's byte order, which need not be that of the machine running this program.
    display.lsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format)) {
        // The space a pixel takes can exceed its depth: 24 bits of colour are commonly stored in
        // 32.
        if (format.data->depth == display.screen->root_depth) {
            display.bitsPerPixel = format.data->bits_per_pixel;
        }
    }
    // The colours are decoded with the visual's masks, which only works for true colour; a palette
    // would need a look-up. Sizes of 24 and 32 bits make a pixel a whole number of bytes.
    if (display.visual == nullptr || display.visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        (display.bitsPerPixel != 32 && display.bitsPerPixel != 24)) {
        xcb_disconnect(display.connection);
        return std::nullopt;
    }
    return display;
}

// One channel of a pixel value, scaled to 0..255 whatever width its mask has.
std::uint32_t channel(std::uint32_t value, std::uint32_t mask) {
    // Without a set bit the search for the lowest one below would not end.
    if (mask == 0) {
        return 0;
    }
    int shift = 0;
    while (((mask >> shift) & 1U) == 0) {
        ++shift;
    }
    const std::uint32_t bits = mask >> shift;
    // The result is rounded down: in a channel of 10 bits, 512 becomes 512 * 255 / 1023 = 127. A
    // channel of 8 bits stays as it is.
    return ((value & mask) >> shift) * 255U / bits;
}

// The colour at (x, y) of the root window as 0xRRGGBB; none when the server refuses (for
// example outside the screen).
std::optional<std::uint32_t> pixelAt(const Display& display, int x, int y) {
    // The Z format delivers whole pixel values, and the mask of ones asks for all bit planes.
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, display.screen->root,
                      static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 1, 1, ~0U);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(display.connection, cookie, nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    const std::uint8_t* data = xcb_get_image_data(reply);
    const int bytes = display.bitsPerPixel / 8;
    std::uint32_t value = 0;
    if (xcb_get_image_data_length(reply) >= bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Bytes are joined from the most significant down. With the lowest byte first, 33 22
            // 11 00 is read from index 3 to 0 and gives 0x00112233.
            const int index = display.lsbFirst ? bytes - 1 - i : i;
            value = (value << 8U) | data[index];
        }
    }
    // The caller owns the reply, and data points into it, so it is freed only after the value has
    // been put together.
    std::free(reply);
    const xcb_visualtype_t& v = *display.visual;
    return (channel(value, v.red_mask) << 16U) | (channel(value, v.green_mask) << 8U) |
           channel(value, v.blue_mask);
}

// Takes a text only if all of it is a number: an empty text, "12x" and a value too large for long
// give none.
std::optional<long> number(const char* text, int base = 10) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    const long value = std::strtol(text, &end, base);
    if (end == text || *end != '\0' || errno != 0) {
        return std::nullopt;
    }
    return value;
}

std::string hex(std::optional<std::uint32_t> colour) {
    if (!colour) {
        return "unreadable";
    }
    // Six digits and the closing zero fit, as the mask below keeps the value to 24 bits.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(*colour & 0xFFFFFFU));
    return text;
}

// Returns the exit code for bad arguments, so that main can print the help and leave in one
// statement.
int usage() {
    std::fprintf(stderr,
                 "usage: screenpixels get X Y\n"
                 "       screenpixels expect|expect-not X Y RRGGBB [TIMEOUT_MS]\n"
                 "       screenpixels save FILE.png\n"
                 "       screenpixels settled FILE.png X Y W H [TIMEOUT_MS]\n"
                 "       screenpixels match FILE.png X Y [TIMEOUT_MS [RX RY RW RH]]\n");
    return 2;
}

// A rectangle of the screen as an image; a null image when the server refuses.
QImage grab(const Display& display, int left, int top, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // One request per row means that padding at the end of a row does not matter: pixel x starts
    // at byte x * bytes of its reply.
    for (int y = 0; y < height; ++y) {
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, display.screen->root,
                          static_cast<std::int16_t>(left), static_cast<std::int16_t>(top + y),
                          static_cast<std::uint16_t>(width), 1, ~0U);
        xcb_get_image_reply_t* reply = xcb_get_image_reply(display.connection, cookie, nullptr);
        if (reply == nullptr) {
            return {};
        }
        const std::uint8_t* data = xcb_get_image_data(reply);
        const int bytes = display.bitsPerPixel / 8;
        const int length = xcb_get_image_data_length(reply);
        // The second condition keeps the reading inside the bytes that were delivered.
        for (int x = 0; x < width && (x + 1) * bytes <= length; ++x) {
            std::uint32_t value = 0;
            for (int i = 0; i < bytes; ++i) {
                const int index = x * bytes + (display.lsbFirst ? bytes - 1 - i : i);
                value = (value << 8U) | data[index];
            }
            const xcb_visualtype_t& v = *display.visual;
            image.setPixel(x, y,
                           qRgb(static_cast<int>(channel(value, v.red_mask)),
                                static_cast<int>(channel(value, v.green_mask)),
                                static_cast<int>(channel(value, v.blue_mask))));
        }
        std::free(reply);
    }
    return image;
}

// The whole screen as an image.
bool saveScreen(const Display& display, const char* path) {
    const QImage image =
        grab(display, 0, 0, display.screen->width_in_pixels, display.screen->height_in_pixels);
    return !image.isNull() && image.save(QString::fromLocal8Bit(path), "PNG");
}

// The number of pixels in which two images of the same size differ.
long differingPixels(const QImage& a, const QImage& b) {
    long count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Reads count arguments in their order; a single bad one rejects them all.
std::optional<std::vector<long>> numbers(char** arguments, int count) {
    std::vector<long> values;
    for (int i = 0; i < count; ++i) {
        const std::optional<long> value = number(arguments[i]);
        // Places and sizes, and times in milliseconds up to an hour.
        if (!value || *value < 0 || *value > 3600000) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// Returns 0 once two successive looks agree and the picture is saved, and 1 on time-out or when
// saving fails.
int settled(const Display& display, const char* path, const std::vector<long>& box,
            long timeoutMs) {
    // The steady clock is not moved by changes to the system time, so the wait keeps its length.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const auto look = [&] {
        return grab(display, static_cast<int>(box[0]), static_cast<int>(box[1]),
                    static_cast<int>(box[2]), static_cast<int>(box[3]));
    };
    QImage before = look();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const QImage now = look();
        // A null image, from a refused request or an empty rectangle, must not count as settled,
        // though two of them would be equal.
        if (!now.isNull() && now == before) {
            return now.save(QString::fromLocal8Bit(path), "PNG") ? 0 : 1;
        }
        // The time is checked only after a comparison, so even a time-out of 0 gets two looks.
        if (std::chrono::steady_clock::now() >= deadline) {
            std::fprintf(stderr, "the rectangle kept changing for %ld ms\n", timeoutMs);
            return 1;
        }
        // The next comparison is with the latest look, so an animation that comes to rest later is
        // still recognised.
        before = now;
    }
}

int match(const Display& display, const char* path, const std::vector<long>& at, long timeoutMs,
          std::optional<QRect> part) {
    // The file is read once before the waiting starts; an unreadable one ends with 2, like bad
    // arguments.
    const QImage saved(QString::fromLocal8Bit(path));
    if (saved.isNull()) {
        std::fprintf(stderr, "screenpixels: cannot read %s\n", path);
        return 2;
    }
    const QRect box = part.value_or(saved.rect());
    // The part must lie wholly inside the image, or the copy would be filled up with pixels that
    // the file does not have.
    if (!saved.rect().contains(box)) {
        return usage();
    }
    // pixel() includes the alpha value, so both images need the same opaque format for the
    // comparison to rest on colour alone.
    const QImage wanted = saved.copy(box).convertToFormat(QImage::Format_RGB32);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    long differing = 0;
    for (;;) {
        // The place given is that of the whole image's corner, so a part is looked for at its own
        // offset: with the image at 100 and RX at 20, the grab starts at 120.
        const QImage shown = grab(display, static_cast<int>(at[0]) + box.x(),
                                  static_cast<int>(at[1]) + box.y(), box.width(), box.height());
        // The -1 keeps a refused grab apart from 0, which would mean a match; the loop then tries
        // again.
        differing = shown.isNull() ? -1 : differingPixels(shown, wanted);
        if (differing == 0) {
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "the screen differs from %s in %ld pixels\n", path, differing);
    return 1;
}

}  // namespace

// Commands are told apart by name and number of arguments. Those with a file name come first, then
// the ones that start with X and Y. The exit code is 0 for success, 1 for a picture that does not
// fit or cannot be read or saved, and 2 for bad arguments or no display.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "save") {
        const std::optional<Display> display = openDisplay();
        if (!display) {
            std::fprintf(stderr, "screenpixels: no usable X display\n");
            return 2;
        }
        const bool saved = saveScreen(*display, argv[2]);
        xcb_disconnect(display->connection);
        return saved ? 0 : 1;
    }
    const std::string_view first = argc > 1 ? argv[1] : "";
    // The counts include the program, the command and the file: settled has four numbers and
    // perhaps a time-out, while match has two, then a time-out, then four more for the part. A
    // part therefore requires a time-out before it.
    if ((first == "settled" && (argc == 7 || argc == 8)) ||
        (first == "match" && (argc == 5 || argc == 6 || argc == 10))) {
        const std::optional<std::vector<long>> values = numbers(argv + 3, argc - 3);
        // The display is opened only when the numbers are good, so the way out through usage() has
        // no connection to close.
        const std::optional<Display> display = values ? openDisplay() : std::nullopt;
        if (!values) {
            return usage();
        }
        if (!display) {
            std::fprintf(stderr, "screenpixels: no usable X display\n");
            return 2;
        }
        int result = 0;
        const std::vector<long>& v = *values;
        // Only the leading values are places and sizes: X Y W H for settled, X Y for match. They
        // go to the server as 16-bit numbers, hence the limit of 32767, which must not apply to a
        // time-out such as 60000.
        const std::size_t places = first == "settled" ? 4 : 2;
        if (std::any_of(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(places),
                        [](long value) { return value > 32767; })) {
            xcb_disconnect(display->connection);
            return usage();
        }
        if (first == "settled") {
            result = settled(*display, argv[2], *values, argc == 8 ? (*values)[4] : 10000);
        } else {
            // Entry 2 is the time-out, so the part starts at entry 3.
            const std::optional<QRect> part =
                argc == 10
                    ? std::optional<QRect>(QRect(static_cast<int>(v[3]), static_cast<int>(v[4]),
                                                 static_cast<int>(v[5]), static_cast<int>(v[6])))
                    : std::nullopt;
            result = match(*display, argv[2], v, argc >= 6 ? v[2] : 5000, part);
        }
        xcb_disconnect(display->connection);
        return result;
    }
    if (argc < 4) {
        return usage();
    }
    const std::string_view command = argv[1];
    const std::optional<long> x = number(argv[2]);
    const std::optional<long> y = number(argv[3]);
    // The upper limit is the largest signed 16-bit number, the type in which pixelAt sends the
    // place.
    if (!x || !y || *x < 0 || *y < 0 || *x > 32767 || *y > 32767) {
        return usage();
    }
    const std::optional<Display> display = openDisplay();
    if (!display) {
        std::fprintf(stderr, "screenpixels: no usable X display\n");
        return 2;
    }
    const int px = static_cast<int>(*x);
    const int py = static_cast<int>(*y);
    if (command == "get" && argc == 4) {
        const std::optional<std::uint32_t> colour = pixelAt(*display, px, py);
        // An unreadable pixel is printed as a word, and the exit code tells it from a colour.
        std::printf("%s\n", hex(colour).c_str());
        xcb_disconnect(display->connection);
        return colour ? 0 : 1;
    }
    if ((command != "expect" && command != "expect-not") || argc < 5 || argc > 6) {
        return usage();
    }
    const std::optional<long> wanted = number(argv[4], 16);
    // A missing time-out means 5000 ms, while one that is no number stays empty and is refused
    // below.
    const std::optional<long> timeout = argc == 6 ? number(argv[5]) : std::optional<long>(5000);
    if (!wanted || !timeout || *wanted < 0 || *wanted > 0xFFFFFF || *timeout < 0) {
        return usage();
    }
    const bool equal = command == "expect";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(*timeout);
    std::optional<std::uint32_t> seen;
    for (;;) {
        seen = pixelAt(*display, px, py);
        // One condition serves both commands: with expect the colours must be equal, with
        // expect-not they must differ. A pixel that cannot be read satisfies neither, so the wait
        // goes on.
        if (seen && (*seen == static_cast<std::uint32_t>(*wanted)) == equal) {
            xcb_disconnect(display->connection);
            return 0;
        }
        // The deadline is checked after the look, so a time-out of 0 still tests the pixel once.
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Reports the colour of the last look, not of the first.
    std::fprintf(stderr, "pixel (%d, %d) is %s, expected %s%06lX\n", px, py, hex(seen).c_str(),
                 equal ? "" : "anything but ", *wanted);
    xcb_disconnect(display->connection);
    return 1;
}
