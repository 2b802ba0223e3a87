// The JavaScript side's door into the core: the lesson engine (WebLesson), the drawing's
// bitmap (WebFrame), the number texts and the table's shape for a front end that shows the
// core's own answers, the texts of the catalogue in the chosen language, the figure file's
// limit and name, and the paper scale of worksheets. Names are those
// of the core; nothing here decides anything.
#include <emscripten/bind.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/controls/controlinventory.h"
#include "core/figure/figurefile.h"
#include "core/scene/numbertext.h"
#include "core/table/tableplaces.h"
#include "core/text/catalogue.h"
#include "core/text/controltexts.h"
#include "core/text/helppages.h"
#include "core/worksheet/paperscale.h"
#include "web/binding/jsontext.h"
#include "web/binding/webframe.h"
#include "web/binding/weblesson.h"

namespace {

std::string formatNumber(int width, int decimals, double value) {
    return vs::FormatNumber(width, decimals, value);
}

double parseNumber(const std::string& text) {
    return vs::ParseNumber(text);
}

std::int32_t parseInteger(const std::string& text) {
    return vs::ParseInteger(text);
}

int tableColumns() {
    return vs::TableColumns;
}

int tableRows() {
    return vs::TableRows;
}

int tableRowsWithExtraRow() {
    return vs::TableRowsWithExtraRow;
}

bool isEditableCell(int column, int row) {
    return vs::isEditableCell(column, row);
}

// The language of every text, chosen before the lesson is made; false for a code the
// catalogue does not have.
bool setLanguage(const std::string& code) {
    return vs::setLanguage(code);
}

std::string languageCode() {
    return std::string(vs::languageCode());
}

// A text of the catalogue by its key ("window.title"); empty for an unknown key.
std::string text(const std::string& key) {
    const std::optional<vs::TextId> id = vs::textIdOf(key);
    return id ? std::string(vs::text(*id)) : std::string();
}

// A screen reader's words for a control: {"name": ..., "description": ...}, empty where the
// control has none of its own.
std::string controlTextsJson(const std::string& control) {
    const vs::ControlTexts texts = vs::controlTexts(control);
    std::string out;
    vs::JsonText json(out);
    json.beginObject();
    json.field("name", texts.name);
    json.field("description", texts.description);
    json.endObject();
    return out;
}

// The browser's help page for a help context: {"title": ..., "html": ...}.
std::string helpPageJson(int helpContext) {
    const vs::HelpPage page = vs::helpPage(helpContext, vs::HelpFrontEnd::Browser);
    std::string out;
    vs::JsonText json(out);
    json.beginObject();
    json.field("title", page.title);
    json.field("html", page.html);
    json.endObject();
    return out;
}

// The window's client area as designed: { width, height }.
emscripten::val designedClientSize() {
    emscripten::val size = emscripten::val::object();
    size.set("width", vs::DesignedClientWidth);
    size.set("height", vs::DesignedClientHeight);
    return size;
}

// The most bytes of a figure file that are read; a page reads one more of a longer file, which
// the core then refuses, rather than the whole file.
double figureFileLimit() {
    return static_cast<double>(vs::FigureFileLimit);
}

std::string figureFileSuffix() {
    return std::string(vs::FigureFileSuffix);
}

// A drawing of width x height lesson pixels as a picture for print at true scale (1 cm to the
// unit): { width, height } in dots, the dots a lesson pixel covers (dotsPerPixel) and the
// resolution as a PNG file keeps it (dotsPerMetre).
emscripten::val printPicture(double width, double height) {
    const vs::BoxSize dots = vs::dotsAtTrueScale(
        {vs::WebLesson::held(width), vs::WebLesson::held(height)}, vs::PngDotsPerInch);
    emscripten::val picture = emscripten::val::object();
    picture.set("width", dots.width);
    picture.set("height", dots.height);
    picture.set("dotsPerPixel", vs::dotsPerPixel(vs::PngDotsPerInch));
    picture.set("dotsPerMetre", vs::dotsPerMetre(vs::PngDotsPerInch));
    return picture;
}

// The resolution of the screen's pixels, `ratio` device pixels to a lesson pixel, that puts a
// picture of them at true scale, in dots per metre as a PNG file keeps it.
int screenDotsPerMetre(double ratio) {
    return vs::dotsPerMetre(vs::ScreenDotsPerInch * ratio);
}

}  // namespace

EMSCRIPTEN_BINDINGS(verschiebung_core) {
    using emscripten::function;
    function("formatNumber", &formatNumber);
    function("parseNumber", &parseNumber);
    function("parseInteger", &parseInteger);
    function("tableColumns", &tableColumns);
    function("tableRows", &tableRows);
    function("tableRowsWithExtraRow", &tableRowsWithExtraRow);
    function("isEditableCell", &isEditableCell);
    function("setLanguage", &setLanguage);
    function("languageCode", &languageCode);
    function("text", &text);
    function("controlTextsJson", &controlTextsJson);
    function("helpPageJson", &helpPageJson);
    function("designedClientSize", &designedClientSize);
    function("figureFileLimit", &figureFileLimit);
    function("figureFileSuffix", &figureFileSuffix);
    function("printPicture", &printPicture);
    function("screenDotsPerMetre", &screenDotsPerMetre);

    emscripten::enum_<vs::MouseButton>("MouseButton")
        .value("Left", vs::MouseButton::Left)
        .value("Right", vs::MouseButton::Right)
        .value("Middle", vs::MouseButton::Middle)
        .value("Other", vs::MouseButton::Other);
    emscripten::enum_<vs::SpinHalf>("SpinHalf")
        .value("Top", vs::SpinHalf::Top)
        .value("Bottom", vs::SpinHalf::Bottom);

    emscripten::class_<vs::WebLesson>("Lesson")
        .constructor<>()
        .function("FormCreate", &vs::WebLesson::FormCreate)
        .function("FormShow", &vs::WebLesson::FormShow)
        .function("FormDestroy", &vs::WebLesson::FormDestroy)
        .function("resizePanel", &vs::WebLesson::resizePanel)
        .function("Darstellung", &vs::WebLesson::Darstellung)
        .function("PB1MD", &vs::WebLesson::PB1MD)
        .function("PB1MM", &vs::WebLesson::PB1MM)
        .function("PB1MU", &vs::WebLesson::PB1MU)
        .function("trackBarScrolled", &vs::WebLesson::trackBarScrolled)
        .function("spinButtonClicked", &vs::WebLesson::spinButtonClicked)
        .function("buttonClicked", &vs::WebLesson::buttonClicked)
        .function("checkBoxClicked", &vs::WebLesson::checkBoxClicked)
        .function("spinEditChanged", &vs::WebLesson::spinEditChanged)
        .function("editChanged", &vs::WebLesson::editChanged)
        .function("itemChosen", &vs::WebLesson::itemChosen)
        .function("Timer1Timer", &vs::WebLesson::Timer1Timer)
        .function("timerFired", &vs::WebLesson::timerFired)
        .function("cellEdited", &vs::WebLesson::cellEdited)
        .function("B3Click", &vs::WebLesson::B3Click)
        .function("controlCount", &vs::WebLesson::controlCount)
        .function("controlIndex", &vs::WebLesson::controlIndex)
        .function("controlDesignsJson", &vs::WebLesson::controlDesignsJson)
        .function("controlStateJson", &vs::WebLesson::controlStateJson)
        .function("controlStatesJson", &vs::WebLesson::controlStatesJson)
        .function("tabOrderJson", &vs::WebLesson::tabOrderJson)
        .function("buildsNow", &vs::WebLesson::buildsNow)
        .function("buildsAhead", &vs::WebLesson::buildsAhead)
        .function("layOut", &vs::WebLesson::layOut)
        .function("fingerSized", &vs::WebLesson::fingerSized)
        .function("titleStripJson", &vs::WebLesson::titleStripJson)
        .function("tableRowCount", &vs::WebLesson::tableRowCount)
        .function("tableCell", &vs::WebLesson::tableCell)
        .function("cursor", &vs::WebLesson::cursor)
        .function("timerInterval", &vs::WebLesson::timerInterval)
        .function("stepsTaken", &vs::WebLesson::stepsTaken)
        .function("figureDescription", &vs::WebLesson::figureDescription)
        .function("helpContext", &vs::WebLesson::helpContext)
        .function("clipboardText", &vs::WebLesson::clipboardText)
        .function("errorMessage", &vs::WebLesson::errorMessage)
        .function("paintBoxSize", &vs::WebLesson::paintBoxSize)
        .function("writeFigure", &vs::WebLesson::writeFigure)
        .function("figureLink", &vs::WebLesson::figureLink)
        .function("readFigure", &vs::WebLesson::readFigure)
        .function("readFigureLink", &vs::WebLesson::readFigureLink)
        .function("openFigure", &vs::WebLesson::openFigure)
        .function("asksBeforeOpening", &vs::WebLesson::asksBeforeOpening)
        .function("worksheetSvg", &vs::WebLesson::worksheetSvg)
        .function("enterPractice", &vs::WebLesson::enterPractice)
        .function("leavePractice", &vs::WebLesson::leavePractice)
        .function("isPractising", &vs::WebLesson::isPractising)
        .function("openSeries", &vs::WebLesson::openSeries)
        .function("takePracticeKey", &vs::WebLesson::takePracticeKey)
        .function("seedPractice", &vs::WebLesson::seedPractice)
        .function("announcement", &vs::WebLesson::announcement)
        .function("isEditableCell", &vs::WebLesson::isEditableCell)
        .function("practiceSeriesJson", &vs::WebLesson::practiceSeriesJson)
        .function("practiceSheetSvgs", &vs::WebLesson::practiceSheetSvgs)
        .function("changesJson", &vs::WebLesson::changesJson)
        .function("clearChanges", &vs::WebLesson::clearChanges);

    emscripten::class_<vs::WebFrame>("Frame")
        .constructor<emscripten::val>()
        .function("resize", &vs::WebFrame::resize)
        .function("draw", &vs::WebFrame::draw)
        .function("keepBackground", &vs::WebFrame::keepBackground)
        .function("keptBehind", &vs::WebFrame::keptBehind)
        .function("pixels", &vs::WebFrame::pixels)
        .function("width", &vs::WebFrame::width)
        .function("height", &vs::WebFrame::height)
        .function("ratio", &vs::WebFrame::ratio)
        .function("backgroundDrawn", &vs::WebFrame::backgroundDrawn)
        .function("changedBoxes", &vs::WebFrame::changedBoxes)
        .function("textBoxes", &vs::WebFrame::textBoxes);
}
