#pragma once

#include <string>
#include <string_view>

#include "core/lesson/lessonhost.h"
#include "core/scene/scene.h"
#include "fuzzcheck.h"

namespace vs::fuzz {

// The window as the interpreter sees it, reduced to what a run of Neuwert must respect: every
// call comes while Updating is set (the slider handlers stay muted), the first call of a run
// stops the animation and the last one draws the frame.
class FuzzLessonHost final : public LessonHost {
public:
    explicit FuzzLessonHost(const Scene& scene) : m_scene(scene) {}

    void startRun() {
        calls = 0;
        firstCall.clear();
        lastCall.clear();
    }

    void stopAnimationControls() override { note("stopAnimationControls"); }
    BoxSize paintBoxSize() const override {
        note("paintBoxSize");
        return box;
    }
    void setCaption(std::string_view, std::string_view) override { note("setCaption"); }
    void setVisible(std::string_view, bool) override { note("setVisible"); }
    void setHeight(std::string_view, int) override { note("setHeight"); }
    void setLeftAndWidth(std::string_view, int, int) override { note("setLeftAndWidth"); }
    void setChecked(std::string_view, bool) override { note("setChecked"); }
    void setSliderMinimum(std::string_view, int) override { note("setSliderMinimum"); }
    void setSliderMaximum(std::string_view, int) override { note("setSliderMaximum"); }
    void setSliderFrequency(std::string_view, int) override { note("setSliderFrequency"); }
    void setSliderPosition(std::string_view, int) override { note("setSliderPosition"); }
    void setHelpContext(int) override { note("setHelpContext"); }
    void setTableRowCount(int) override { note("setTableRowCount"); }
    void setTableCell(int column, int row, std::string_view) override {
        require(column >= 0 && row >= 0, "table cells are addressed inside the grid");
        note("setTableCell");
    }
    void clearMemo() override { note("clearMemo"); }
    void appendMemoLine(std::string_view) override { note("appendMemoLine"); }
    void redraw() override {
        note("redraw");
        ++redraws;
    }

    BoxSize box{857, 672};
    int redraws = 0;
    mutable long calls = 0;
    mutable std::string firstCall;
    mutable std::string lastCall;

private:
    void note(const char* call) const {
        require(m_scene.Updating, "the interpreter changes the window only while Updating");
        if (calls++ == 0) {
            firstCall = call;
        }
        lastCall = call;
    }

    const Scene& m_scene;
};

}  // namespace vs::fuzz
