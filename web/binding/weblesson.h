#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/lessonengine.h"
#include "core/figure/figure.h"
#include "core/figure/figurefile.h"
#include "core/figure/figurelink.h"
#include "core/frontend/docklayout.h"
#include "core/frontend/screenarrangement.h"

namespace vs {

// The lesson engine as JavaScript sees it: the engine's own calls with JavaScript's plain
// values (numbers, strings, JSON texts) in place of string views, spans and structs. It adds no
// rule of its own: every call goes straight to the engine, every answer is a copy of what the
// engine holds.
class WebLesson {
public:
    WebLesson();

    // Life cycle and the drawing panel, sizes in CSS pixels (the lesson's pixels).
    void FormCreate(double width, double height) {
        m_engine.FormCreate({held(width), held(height)});
    }
    void FormShow() { m_engine.FormShow(); }
    void FormDestroy() { m_engine.FormDestroy(); }
    void resizePanel(double width, double height) {
        m_engine.resizePanel({held(width), held(height)});
    }
    void Darstellung() { m_engine.Darstellung(); }

    // Input, controls addressed by name.
    void PB1MD(MouseButton button, double x, double y) { m_engine.PB1MD(button, held(x), held(y)); }
    void PB1MM(double x, double y) { m_engine.PB1MM(held(x), held(y)); }
    void PB1MU(MouseButton button, double x, double y) { m_engine.PB1MU(button, held(x), held(y)); }
    void trackBarScrolled(const std::string& trackBar, double position) {
        m_engine.trackBarScrolled(trackBar, held(position));
    }
    void spinButtonClicked(const std::string& spinButton, SpinHalf half) {
        m_engine.spinButtonClicked(spinButton, half);
    }
    void buttonClicked(const std::string& button) { m_engine.buttonClicked(button); }
    void checkBoxClicked(const std::string& control, bool checked) {
        m_engine.checkBoxClicked(control, checked);
    }
    void spinEditChanged(const std::string& spinEdit, double value) {
        m_engine.spinEditChanged(spinEdit, held(value));
    }
    void editChanged(const std::string& edit, const std::string& text) {
        m_engine.editChanged(edit, text);
    }
    void itemChosen(const std::string& list, double index) {
        m_engine.itemChosen(list, held(index));
    }
    void Timer1Timer() { m_engine.Timer1Timer(); }
    // The animation's timer fired at `nowUs`, microseconds of a monotonic clock (the page's
    // performance.now() * 1000): the engine takes the steps the elapsed time calls for.
    void timerFired(double nowUs);
    void cellEdited(double column, double row, const std::string& text) {
        m_engine.cellEdited(held(column), held(row), text);
    }
    void B3Click() { m_engine.B3Click(); }

    // The control model, as JSON texts (the page parses each at once instead of taking one
    // call across the module's edge per property): the designs of all controls in inventory
    // order, [{ name, kind, parent, parentIndex, dock, fontPx, bold, italic, fontColour,
    // colour, autoSize, captionLeft, tabStop, tabRank, glyph, pageSize?, thumbLength? }, ...]; a
    // control's state, { visible, showing, caption, left, top, width, height, checked,
    // minimum, maximum, frequency, position, lineStep, itemIndex, items }, null for a place outside
    // the inventory; the Tab order's names.
    int controlCount() const { return static_cast<int>(m_engine.controls().size()); }
    int controlIndex(const std::string& name) const { return m_engine.controls().indexOf(name); }
    std::string controlDesignsJson() const;
    std::string controlStateJson(double index) const;
    // Every control's state in one array, in inventory order: one call where a page needs many.
    std::string controlStatesJson() const;
    std::string tabOrderJson() const;
    // Which controls the page builds: those that show, and those built ahead after the first
    // frame (the core's controlbuilds).
    bool buildsNow(double index) const;
    bool buildsAhead(double index) const;
    // Lays the window out for a browser window of width x height CSS pixels, worked by
    // fingers on a touch screen or not (the core's arrangement for a screen and its dock
    // layout), and answers where the boxes stand in the module's memory: five 32-bit integers
    // per control in inventory order, left, top, width, height (relative to the parent's
    // client area; the root's is the window's client area) and 1 where the parent's edge cuts
    // the control off. The page reads them in place; nothing is allocated.
    double layOut(double width, double height, bool fingers);
    // Whether the last layout gave the small controls a finger's size.
    bool fingerSized() const { return m_arrangement.fingerSized; }
    // The title strip of the last layout (titlestrip.h) as JSON: { "captionLeft",
    // "captionRight", "ownButtonLeft" } in the strip's pixels, and "whole" where the title
    // centres on the whole strip, as designed.
    std::string titleStripJson() const;

    // The coordinate table.
    int tableRowCount() const { return m_engine.table().rowCount(); }
    std::string tableCell(double column, double row) const {
        return std::string(m_engine.table().cell(held(column), held(row)));
    }

    // The rest of what a front end shows.
    std::string cursor() const;
    int timerInterval() const { return m_engine.timerInterval(); }
    // The animation's steps since the start (a count, exact as a JavaScript number).
    double stepsTaken() const { return static_cast<double>(m_engine.stepsTaken()); }
    // The figure in German words, the drawing's text for a screen reader.
    std::string figureDescription() const { return m_engine.figureDescription(); }
    int helpContext() const { return m_engine.helpContext(); }
    std::string clipboardText() const { return m_engine.clipboardText(); }
    std::string errorMessage() const { return m_engine.errorMessage(); }
    emscripten::val paintBoxSize() const;

    // Figures as files and links (core/figure). The pupil's figure as a file's text and as the
    // link's "figur=..." part; a figure read from a file's bytes or a link, kept until
    // openFigure() shows it, with the problem's message in the chosen language or empty when
    // the figure was read; asksBeforeOpening() says whether opening replaces placed points.
    std::string writeFigure() const { return vs::writeFigure(m_engine.figure()); }
    std::string figureLink() const { return vs::figureLink(m_engine.figure()); }
    std::string readFigure(const std::string& text);
    std::string readFigureLink(const std::string& link);
    // Opens the figure read last, once; false when there is none.
    bool openFigure();
    bool asksBeforeOpening() const { return m_engine.asksBeforeOpening(); }

    // The drawing as shown, for a worksheet: a standalone SVG document at true scale (1 cm to
    // the unit), written by the core, its texts measured by `glyphPainter` (see
    // BrowserTextMeasure).
    std::string worksheetSvg(emscripten::val glyphPainter) const;
    // Practice (the engine's): entering and leaving, a series opened from a code (false, the
    // code's message as the error message, when it is refused), what a key of practice asks
    // (the core's windowKey, unusedKey, paperKey), the seed of new series, the text a screen
    // reader says at once, and the cells the pupil types into, the lesson's or the task's.
    void enterPractice() { m_engine.enterPractice(); }
    void leavePractice() { m_engine.leavePractice(); }
    bool isPractising() const { return m_engine.isPractising(); }
    bool openSeries(const std::string& code) { return m_engine.openSeries(code); }
    void takePracticeKey(const PracticeKeyStep& step) { m_engine.takePracticeKey(step); }
    void seedPractice(double seed);
    std::string announcement() const { return m_engine.announcement(); }
    bool isEditableCell(double column, double row) const {
        return m_engine.isEditableCell(held(column), held(row));
    }
    // The series being worked as JSON, as the native tool seriestasks writes it: { code,
    // tasks: [{ kind, level, figure: [[x, y], ...], shift: [x, y] }, ...] } in half units;
    // null while there is none.
    std::string practiceSeriesJson() const;
    // While the pupil practises, the pages of the series' task sheet (or, with `solutions`,
    // its solution sheet) as standalone SVG documents of A4 at true scale, an array of texts
    // in the pages' order: the core lays the sheet out, its texts measured by `glyphPainter`
    // as for worksheetSvg. An empty array outside practice.
    emscripten::val practiceSheetSvgs(emscripten::val glyphPainter, bool solutions) const;

    // What changed since clearChanges(), as JSON text: { any, frame, cursor, timer,
    // helpContext, clipboard, error, tableRowCount, tableLook, announcement, controls:
    // [places], cells: [[column, row], ...] }.
    std::string changesJson() const;
    void clearChanges() { m_engine.clearChanges(); }

    const LessonEngine& engine() const { return m_engine; }

    // A JavaScript number as the engine's int: truncated, held to the int's range, 0 for NaN.
    // (The module's own conversion would wrap a large number round to a negative one.)
    static int held(double number);

private:
    LessonEngine m_engine;
    std::vector<ControlBox> m_boxes;
    ScreenArrangement m_arrangement;
    std::vector<std::int32_t> m_boxWords;
    std::optional<Figure> m_figureRead;
};

}  // namespace vs
