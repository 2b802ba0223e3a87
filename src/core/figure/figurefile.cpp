/*
 * Writes a figure as JSON text and reads such text back into a figure or the problem that stopped
 * it. Writing puts the text together by hand in a fixed order. Reading parses the JSON first and
 * then takes the figure's members in turn, giving up at the first problem. A parse error and a
 * wrong member both end as a text id with arguments, which become words when message() is called.
 * Titles go through the same cleaning in both directions, and one table of switch keys serves
 * both.
 */
#include "core/figure/figurefile.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/figure/jsonreader.h"
#include "core/lesson/utf8.h"
#include "core/scene/numbertext.h"
#include "core/scene/scene.h"
#include "core/scene/translationfigure.h"
#include "core/text/catalogue.h"

namespace vs {

// The number of arguments picks the call; a problem carries two at most, as only the first two
// reach the text.
std::string FigureProblem::message() const {
    switch (arguments.size()) {
        case 0:
            return std::string(vs::text(text));
        case 1:
            return formatText(text, {arguments[0]});
        default:
            return formatText(text, {arguments[0], arguments[1]});
    }
}

std::string FigureReading::message() const {
    const FigureProblem* p = problem();
    return p != nullptr ? p->message() : std::string();
}

// --- titles ---

std::string figureTitle(std::string_view text) {
    std::string title;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = wellFormedLength(text, at);
        // A view, not a string: copying short literals into a string here makes GCC 12 at -O3
        // warn of an overlapping copy that cannot happen (-Wrestrict), which stops a release build.
        std::string_view character;
        if (length == 0) {
            character = "\xEF\xBF\xBD";  // U+FFFD for a byte that is no UTF-8
        } else {
            // Control characters become one blank each, so a line break still parts two words.
            // U+0080 to U+009F are the bytes C2 80 to C2 9F; U+00A0, the next one, is C2 A0 and
            // stays.
            character = text.substr(at, length);
            const auto lead = static_cast<unsigned char>(character[0]);
            const bool c1Control =
                length == 2 && lead == 0xC2U && static_cast<unsigned char>(character[1]) < 0xA0U;
            if (lead < 0x20U || lead == 0x7FU || c1Control) {
                character = " ";
            }
        }
        // Tested with the whole character before it is added, so the cut never splits one: at 199
        // bytes a two-byte character ends the title. A replaced byte counts as three, so of 100
        // stray bytes 66 are kept, 198 bytes in all.
        if (title.size() + character.size() > Figure::TitleLimit) {
            break;
        }
        title += character;
        // A bad byte has length 0 and must still move on by one, or the loop would not end.
        at += length == 0 ? 1 : length;
    }
    return title;
}

// --- writing ---

namespace {

// The lesson's number rule with a point: at most five decimals, no trailing zeros.
std::string numberText(double value) {
    return FormatNumberWithPoint(1, 5, value);
}

std::string pairText(const UnitPair& pair, std::string_view comma) {
    std::string text = "[";
    text += numberText(pair.x);
    text += comma;
    text += numberText(pair.y);
    text += ']';
    return text;
}

// Escapes the quote and the backslash alone. JSON allows no bare control characters in a string,
// so what comes in must be a fixed key or name, or a title that figureTitle has cleaned.
std::string quoted(std::string_view text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    result += '"';
    return result;
}

// Ties a key of the file to its flag, so that writeFigure and readSwitches go through the same
// table and a switch added there is both written and read.
struct NamedSwitch {
    std::string_view key;
    bool FigureSwitches::*flag;
};

// The switches in the order a file lists them.
constexpr std::array<NamedSwitch, 6> SwitchKeys{{
    {"grid", &FigureSwitches::grid},
    {"mmPaper", &FigureSwitches::mmPaper},
    {"axes", &FigureSwitches::axes},
    {"arrows", &FigureSwitches::arrows},
    {"verticalAnimation", &FigureSwitches::verticalAnimation},
    {"table", &FigureSwitches::table},
}};

}  // namespace

// Equal figures give equal text in the same layout. The readable one takes three lines, broken
// after the title and after the shift, and ends with a line break; the other has no blanks outside
// the title. The caller keeps to MaxPoints points, since readPoints refuses a longer list.
std::string writeFigure(const Figure& figure, FigureLayout layout) {
    const bool readable = layout == FigureLayout::Readable;
    const std::string_view comma = readable ? ", " : ",";
    const std::string_view colon = readable ? ": " : ":";
    const std::string_view newLine = readable ? ",\n " : ",";
    const auto key = [colon](std::string_view name) { return quoted(name) + std::string(colon); };

    std::string text = "{";
    text += key("format") + quoted(FigureFormatName);
    text += comma;
    text += key("version") + std::to_string(FigureFormatVersion);
    text += comma;
    // Cleaned here as well, because title is a plain field that may have been set without
    // figureTitle, and quoted relies on the cleaning.
    text += key("title") + quoted(figureTitle(figure.title));
    text += newLine;
    text += key("points") + "[";
    for (std::size_t i = 0; i < figure.points.size(); ++i) {
        text += i == 0 ? "" : std::string(comma);
        text += pairText(figure.points[i], comma);
    }
    text += "]";
    text += comma;
    text += key("shift") + pairText(figure.shift, comma);
    text += newLine;
    text += key("switches") + "{";
    for (std::size_t i = 0; i < SwitchKeys.size(); ++i) {
        text += i == 0 ? "" : std::string(comma);
        // Every switch is written, even at its start value, so the text does not depend on the
        // start values of whoever reads it.
        text += key(SwitchKeys[i].key) + (figure.switches.*SwitchKeys[i].flag ? "true" : "false");
    }
    text += "}}";
    if (readable) {
        text += '\n';
    }
    return text;
}

// --- reading ---

namespace {

FigureProblem problemOf(TextId text, std::vector<std::string> arguments = {}) {
    return FigureProblem{text, std::move(arguments)};
}

// A link gets one of two texts without a place. A file gets the line and column of the fault,
// except when it is too long: then the text gets the limit in units of 1024 bytes.
FigureProblem jsonProblem(const JsonError& error, FigureSource source) {
    if (source == FigureSource::Link) {
        return problemOf(error.fault == JsonFault::TooLong ? TextId::FigureErrorLinkTooLong
                                                           : TextId::FigureErrorLinkDamaged);
    }
    if (error.fault == JsonFault::TooLong) {
        return problemOf(TextId::FigureErrorFileTooLong, {std::to_string(FigureFileLimit / 1024)});
    }
    static constexpr std::array<std::pair<JsonFault, TextId>, 5> Texts{{
        {JsonFault::TooDeep, TextId::FigureErrorTooDeep},
        {JsonFault::Encoding, TextId::FigureErrorEncoding},
        {JsonFault::NumberRange, TextId::FigureErrorNumberTooLarge},
        {JsonFault::DuplicateKey, TextId::FigureErrorDuplicateKey},
        {JsonFault::Syntax, TextId::FigureErrorDamaged},
    }};
    // Stands for a fault the table does not list, which is then reported as damage, still with its
    // place.
    TextId text = TextId::FigureErrorDamaged;
    for (const auto& [fault, id] : Texts) {
        if (fault == error.fault) {
            text = id;
        }
    }
    return problemOf(text, {std::to_string(error.line), std::to_string(error.column)});
}

// Reads the members of the figure's object one after the other; the first problem stops it.
class FigureReader {
public:
    FigureReader(const JsonValue& root, FigureSource source) : m_root(root), m_source(source) {}

    // Expects a figure with its start values: members left out keep what is there, and points are
    // appended. After a problem the figure may be half filled and must be dropped.
    std::optional<FigureProblem> read(Figure& figure) const {
        if (auto problem = checkFormat()) {
            return problem;
        }
        if (auto problem = readTitle(figure)) {
            return problem;
        }
        if (auto problem = readPoints(figure)) {
            return problem;
        }
        if (auto problem = readShift(figure)) {
            return problem;
        }
        return readSwitches(figure);
    }

private:
    // The format's name first, then its version: a later version may change all the rest.
    std::optional<FigureProblem> checkFormat() const {
        const JsonValue* format = m_root.member("format");
        if (m_root.kind != JsonKind::Object || format == nullptr ||
            format->kind != JsonKind::String || format->text != FigureFormatName) {
            return problemOf(m_source == FigureSource::Link ? TextId::FigureErrorLinkNotFigure
                                                            : TextId::FigureErrorNotFigure);
        }
        const JsonValue* version = m_root.member("version");
        // A version is a whole number from 1 up, so 0 and 1.5 are refused here. One above
        // FigureFormatVersion gets its own text below, and a lower one is read by the same rules
        // as the current one.
        if (version == nullptr || version->kind != JsonKind::Number || version->number < 1 ||
            std::floor(version->number) != version->number) {
            return problemOf(TextId::FigureErrorVersion);
        }
        if (version->number > FigureFormatVersion) {
            return problemOf(TextId::FigureErrorNewerVersion);
        }
        return std::nullopt;
    }

    // A missing title is no problem, and one that is too long is cut rather than refused.
    std::optional<FigureProblem> readTitle(Figure& figure) const {
        const JsonValue* title = m_root.member("title");
        if (title == nullptr) {
            return std::nullopt;
        }
        if (title->kind != JsonKind::String) {
            return problemOf(TextId::FigureErrorTitle);
        }
        figure.title = figureTitle(title->text);
        return std::nullopt;
    }

    std::optional<FigureProblem> readPoints(Figure& figure) const {
        const JsonValue* points = m_root.member("points");
        if (points == nullptr) {
            return problemOf(TextId::FigureErrorNoPoints);
        }
        if (points->kind != JsonKind::Array) {
            return problemOf(TextId::FigureErrorPointsNotList);
        }
        // Stands before the loop so that pointLabel is asked for nothing beyond MaxPoints.
        if (points->items.size() > static_cast<std::size_t>(MaxPoints)) {
            return problemOf(TextId::FigureErrorTooManyPoints, {std::to_string(MaxPoints)});
        }
        for (std::size_t i = 0; i < points->items.size(); ++i) {
            const JsonValue& point = points->items[i];
            // Labels count from 1: the item at index 2 asks for label 3, the point C.
            const std::string letter(pointLabel(static_cast<int>(i) + 1));
            if (point.kind != JsonKind::Array || point.items.size() != 2) {
                return problemOf(TextId::FigureErrorPointNotPair, {letter});
            }
            // The pair's length is settled above, so both items exist; the point is added once
            // both are numbers, and a wrong one is named by its letter and axis.
            for (std::size_t axis = 0; axis < 2; ++axis) {
                if (point.items[axis].kind != JsonKind::Number) {
                    return problemOf(TextId::FigureErrorCoordinate,
                                     {letter, axis == 0 ? "x" : "y"});
                }
            }
            figure.points.push_back(UnitPair{point.items[0].number, point.items[1].number});
        }
        return std::nullopt;
    }

    std::optional<FigureProblem> readShift(Figure& figure) const {
        const JsonValue* shift = m_root.member("shift");
        if (shift == nullptr) {
            return std::nullopt;
        }
        // The order matters: the length is tested before the two items are touched.
        if (shift->kind != JsonKind::Array || shift->items.size() != 2 ||
            shift->items[0].kind != JsonKind::Number || shift->items[1].kind != JsonKind::Number) {
            return problemOf(TextId::FigureErrorShift);
        }
        figure.shift = UnitPair{shift->items[0].number, shift->items[1].number};
        return std::nullopt;
    }

    std::optional<FigureProblem> readSwitches(Figure& figure) const {
        const JsonValue* switches = m_root.member("switches");
        if (switches == nullptr) {
            return std::nullopt;
        }
        if (switches->kind != JsonKind::Object) {
            return problemOf(TextId::FigureErrorSwitches);
        }
        // Goes by the known keys, not by those in the file: an unknown key passes unnoticed, a
        // missing one keeps its start value, and of several wrong values the first in the table's
        // order is reported.
        for (const NamedSwitch& named : SwitchKeys) {
            const JsonValue* value = switches->member(named.key);
            if (value == nullptr) {
                continue;
            }
            if (value->kind != JsonKind::Boolean) {
                return problemOf(TextId::FigureErrorSwitch, {std::string(named.key)});
            }
            figure.switches.*named.flag = value->boolean;
        }
        return std::nullopt;
    }

    // Only a reference, so the parsed JSON must outlive the reader; readFigure keeps it in a local
    // variable.
    const JsonValue& m_root;
    FigureSource m_source;
};

}  // namespace

FigureReading readFigure(std::string_view text, FigureSource source) {
    // The same size limit holds for files and links; source changes the wording of a problem, not
    // what is accepted.
    std::variant<JsonValue, JsonError> json = readJson(text, JsonLimits{FigureFileLimit, 16});
    if (const JsonError* error = std::get_if<JsonError>(&json)) {
        return jsonProblem(*error, source);
    }
    Figure figure;
    // With the error ruled out above, the variant must hold a JsonValue. A problem leaves here
    // alone, and the partly read figure goes with the function.
    if (auto problem = FigureReader(std::get<JsonValue>(json), source).read(figure)) {
        return std::move(*problem);
    }
    return figure;
}

}  // namespace vs
