/*
 * Stands in for the lesson window in tests and turns each call into one line of text. The
 * overrides pass that line to note, which files it in the log. Captions, visibility, heights,
 * check states and memo lines are also kept as state, while slider, table and placement calls
 * leave just their log line. The scene is held by reference and must outlive the host.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/lesson/lessonhost.h"
#include "core/scene/scene.h"

namespace vs::test {

// A window that writes down every call in order ("caption L7=0", "min TB1=0", ...) and keeps
// the resulting state of each control. It also notes any call made while Updating is clear,
// since the interpreter must configure the window only with the slider handlers muted.
class FakeLessonHost : public LessonHost {
public:
    explicit FakeLessonHost(const Scene& scene, BoxSize size = {857, 672})
        : box(size), m_scene(scene) {}

    void stopAnimationControls() override { note("stopAnimation"); }
    BoxSize paintBoxSize() const override {
        note("paintBoxSize");
        // A test can change box between two runs to act as a resized window.
        return box;
    }
    void setCaption(std::string_view control, std::string_view text) override {
        note("caption " + std::string(control) + "=" + std::string(text));
        captions[std::string(control)] = text;
    }
    void setVisible(std::string_view control, bool visible) override {
        note("visible " + std::string(control) + "=" + (visible ? "1" : "0"));
        visibility[std::string(control)] = visible;
    }
    void setHeight(std::string_view control, int height) override {
        note("height " + std::string(control) + "=" + std::to_string(height));
        heights[std::string(control)] = height;
    }
    void setLeftAndWidth(std::string_view control, int left, int width) override {
        note("place " + std::string(control) + "=" + std::to_string(left) + "," +
             std::to_string(width));
    }
    void setChecked(std::string_view control, bool checked) override {
        note("checked " + std::string(control) + "=" + (checked ? "1" : "0"));
        checkStates[std::string(control)] = checked;
    }
    void setSliderMinimum(std::string_view slider, int value) override {
        note("min " + std::string(slider) + "=" + std::to_string(value));
    }
    void setSliderMaximum(std::string_view slider, int value) override {
        note("max " + std::string(slider) + "=" + std::to_string(value));
    }
    void setSliderFrequency(std::string_view slider, int value) override {
        note("freq " + std::string(slider) + "=" + std::to_string(value));
    }
    void setSliderPosition(std::string_view slider, int value) override {
        note("pos " + std::string(slider) + "=" + std::to_string(value));
    }
    void setHelpContext(int context) override { note("help=" + std::to_string(context)); }
    void setTableRowCount(int rows) override { note("rows=" + std::to_string(rows)); }
    void setTableCell(int column, int row, std::string_view text) override {
        // The column comes first: "cell 1,0=x" is the second column of the first row.
        note("cell " + std::to_string(column) + "," + std::to_string(row) + "=" +
             std::string(text));
    }
    void clearMemo() override {
        note("clearMemo");
        // From here on memo holds just the lines appended since this clear.
        memo.clear();
    }
    void appendMemoLine(std::string_view line) override {
        note("memo " + std::string(line));
        memo.emplace_back(line);
    }
    void redraw() override {
        note("redraw");
        // Goes on counting when a test clears log, so it covers the host's whole life.
        ++redraws;
    }

    BoxSize box;
    // Mutable because paintBoxSize is const but is logged like the other calls.
    mutable std::vector<std::string> log;
    mutable std::vector<std::string> callsWhileNotUpdating;
    std::map<std::string, std::string> captions;
    // Holds the last value for each control. A control that was not set has no entry, so a test
    // can tell it from a hidden one.
    std::map<std::string, bool> visibility;
    std::map<std::string, int> heights;
    std::map<std::string, bool> checkStates;
    std::vector<std::string> memo;
    int redraws = 0;

private:
    void note(std::string call) const {
        if (!m_scene.Updating) {
            // Must copy the text before the move below takes it away.
            callsWhileNotUpdating.push_back(call);
        }
        log.push_back(std::move(call));
    }

    // Updating changes during a run and is read at the moment of each call, so a copy of the scene
    // would not do.
    const Scene& m_scene;
};

}  // namespace vs::test
