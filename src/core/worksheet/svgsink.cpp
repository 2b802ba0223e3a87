/*
 * Appends each shape to the string as one finished element, so the order of calls is the order of
 * painting and later shapes cover earlier ones. The shape methods write the tag and its geometry
 * themselves and share the helpers for colours, strokes and fills. Every coordinate goes through
 * appendNumber and every text through appendEscaped, which keeps the output well formed for odd
 * input. The sink holds only a reference, so the string must outlive it.
 */
#include "core/worksheet/svgsink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/lesson/utf8.h"
#include "core/scene/fontpixels.h"

namespace vs {

namespace {

// Beyond any drawing's coordinates; holds the integer arithmetic below in range.
constexpr double LargestNumber = 1e12;

// The faces a viewer tries after the lesson's own, in the order the screens fall back.
constexpr std::string_view FallbackFaces = "'DejaVu Sans', Arial, sans-serif";

// The digits come out lowest first and are then written backwards. The loop runs at least once, so
// zero gives "0", and 24 places are enough for the 20 digits of the largest 64-bit value.
void appendDigits(std::string& out, std::uint64_t value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        out.push_back(digits[--count]);
    }
}

// Writes two digits even for small values, as a six-digit colour needs: 10 gives "0a". Bits above
// the lowest eight are dropped.
void appendHexByte(std::string& out, int value) {
    constexpr std::string_view Hex = "0123456789abcdef";
    out.push_back(Hex[static_cast<std::size_t>((value >> 4) & 15)]);
    out.push_back(Hex[static_cast<std::size_t>(value & 15)]);
}

// Below the blank, XML takes only the tab and the two line-end characters.
bool allowedInXml(char32_t c) {
    return c == U'\t' || c == U'\n' || c == U'\r' || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

}  // namespace

void SvgSink::appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    // Working in whole thousandths rounds once, at the start, and keeps the output free of
    // exponents and of the locale's decimal comma. The limit makes the largest value 1e15, well
    // inside 64 bits.
    const auto thousandths = static_cast<std::int64_t>(
        std::llround(std::clamp(value, -LargestNumber, LargestNumber) * 1000.0));
    // The sign is taken after rounding, so -0.0004, which rounds to 0 thousandths, is written "0"
    // and not "-0".
    if (thousandths < 0) {
        out.push_back('-');
    }
    const std::uint64_t magnitude = thousandths < 0 ? static_cast<std::uint64_t>(-thousandths)
                                                    : static_cast<std::uint64_t>(thousandths);
    appendDigits(out, magnitude / 1000);
    std::uint64_t fraction = magnitude % 1000;
    if (fraction == 0) {
        return;
    }
    out.push_back('.');
    // Stops as soon as nothing is left, which drops zeros at the end but keeps those in front:
    // 2.05 leaves 50 thousandths, written as "0" and then "5".
    for (std::uint64_t place = 100; fraction != 0; place /= 10) {
        out.push_back(static_cast<char>('0' + fraction / place));
        fraction %= place;
    }
}

void SvgSink::appendEscaped(std::string& out, std::string_view utf8Text) {
    std::size_t at = 0;
    while (at < utf8Text.size()) {
        // A length of 0 marks a byte that begins no well-formed character. Only that byte is
        // skipped, so reading picks up again at the next good character.
        const std::size_t length = wellFormedLength(utf8Text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        const std::string_view character = utf8Text.substr(at, length);
        at += length;
        const std::u32string decoded = length == 1
                                           ? std::u32string(1, static_cast<char32_t>(character[0]))
                                           : decodeUtf8(character);
        if (decoded.empty() || !allowedInXml(decoded.front())) {
            continue;
        }
        // The first byte is enough to tell, because no character of several bytes begins with an
        // ASCII byte. The double quote is escaped too, since text() also uses this function inside
        // an attribute.
        switch (character[0]) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += character;
        }
    }
}

void SvgSink::number(double value) {
    appendNumber(m_out, value);
}

void SvgSink::attribute(std::string_view name, double value) {
    m_out.push_back(' ');
    m_out += name;
    m_out += "=\"";
    number(value);
    m_out.push_back('"');
}

void SvgSink::colour(std::string_view name, Colour value) {
    m_out.push_back(' ');
    m_out += name;
    m_out += "=\"#";
    appendHexByte(m_out, redOf(value));
    appendHexByte(m_out, greenOf(value));
    appendHexByte(m_out, blueOf(value));
    m_out.push_back('"');
}

void SvgSink::strokeAttributes(const VectorStroke& stroke) {
    colour("stroke", stroke.colour);
    attribute("stroke-width", stroke.width);
    if (stroke.dotted) {
        // Three pen widths on, three off, from the start.
        m_out += " stroke-dasharray=\"";
        // The dashes grow with the pen: width 1 gives "3 3" and width 2 gives "6 6".
        number(3.0 * stroke.width);
        m_out.push_back(' ');
        number(3.0 * stroke.width);
        m_out.push_back('"');
    }
    // With a limit of 2 a right angle, whose mitre is about 1.41 pen widths long, keeps its point,
    // while corners sharper than 60 degrees are cut off.
    m_out += stroke.bevelled ? " stroke-linejoin=\"bevel\"" : " stroke-miterlimit=\"2\"";
}

void SvgSink::fillAttribute(std::optional<Colour> fill) {
    if (fill) {
        colour("fill", *fill);
    } else {
        // Has to be written out, because SVG fills a shape black when no fill is given.
        m_out += " fill=\"none\"";
    }
}

void SvgSink::boxAttributes(const VectorBox& box) {
    attribute("x", box.x);
    attribute("y", box.y);
    attribute("width", box.width);
    attribute("height", box.height);
}

void SvgSink::fillBox(const VectorBox& box, Colour fill) {
    m_out += "<rect";
    boxAttributes(box);
    colour("fill", fill);
    m_out += "/>\n";
}

void SvgSink::strokeLine(VectorPoint from, VectorPoint to, const VectorStroke& stroke) {
    m_out += "<line";
    attribute("x1", from.x);
    attribute("y1", from.y);
    attribute("x2", to.x);
    attribute("y2", to.y);
    strokeAttributes(stroke);
    m_out += "/>\n";
}

void SvgSink::rectangle(const VectorBox& box, const VectorStroke& stroke,
                        std::optional<Colour> fill) {
    m_out += "<rect";
    boxAttributes(box);
    fillAttribute(fill);
    strokeAttributes(stroke);
    m_out += "/>\n";
}

void SvgSink::ellipse(const VectorBox& box, const VectorStroke& stroke,
                      std::optional<Colour> fill) {
    m_out += "<ellipse";
    // SVG wants the centre and the radii instead of a box: x 0.5 and width 9 give a centre of 5
    // and a radius of 4.5.
    attribute("cx", box.x + box.width / 2.0);
    attribute("cy", box.y + box.height / 2.0);
    attribute("rx", box.width / 2.0);
    attribute("ry", box.height / 2.0);
    fillAttribute(fill);
    strokeAttributes(stroke);
    m_out += "/>\n";
}

void SvgSink::polygon(std::span<const VectorPoint> corners,
                      const std::optional<VectorStroke>& stroke, std::optional<Colour> fill) {
    m_out += "<polygon points=\"";
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i > 0) {
            m_out.push_back(' ');
        }
        number(corners[i].x);
        m_out.push_back(',');
        number(corners[i].y);
    }
    m_out += R"(" fill-rule="evenodd")";
    fillAttribute(fill);
    // Without a stroke the attributes are left out, and SVG then draws no outline.
    if (stroke) {
        strokeAttributes(*stroke);
    }
    m_out += "/>\n";
}

void SvgSink::text(double x, double baseline, const FontSpec& font, std::string_view utf8Text) {
    m_out += "<text";
    attribute("x", x);
    attribute("y", baseline);
    // The face name stands in single quotes because the attribute itself uses double ones; the
    // fallback faces follow it in the same list.
    m_out += " font-family=\"'";
    appendEscaped(m_out, font.name);
    m_out += "', ";
    m_out += FallbackFaces;
    m_out += "\" font-size=\"";
    // A size without a unit counts in the view box's units, so the text scales with the shapes.
    // The pixel size must not be negative, as it is converted to an unsigned number.
    appendDigits(m_out, static_cast<std::uint64_t>(fontPixelSize(font.sizePt)));
    m_out.push_back('"');
    if (font.bold) {
        m_out += " font-weight=\"bold\"";
    }
    if (font.italic) {
        m_out += " font-style=\"italic\"";
    }
    if (font.underline || font.strikeOut) {
        // Both decorations share one attribute, since XML does not allow the same attribute twice
        // on an element.
        m_out += " text-decoration=\"";
        m_out += font.underline ? "underline" : "";
        m_out += font.underline && font.strikeOut ? " " : "";
        m_out += font.strikeOut ? "line-through" : "";
        m_out.push_back('"');
    }
    colour("fill", font.colour);
    // Keeps runs of blanks and blanks at the ends, which SVG would otherwise collapse, leaving the
    // text narrower than its measured box.
    m_out += " xml:space=\"preserve\">";
    appendEscaped(m_out, utf8Text);
    m_out += "</text>\n";
}

}  // namespace vs
