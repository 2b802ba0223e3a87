#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/controlmodel.h"
#include "core/engine/enginechanges.h"
#include "core/figure/figure.h"
#include "core/frontend/practicekeys.h"
#include "core/interaction/animationpace.h"
#include "core/interaction/pointeditor.h"
#include "core/lesson/lessonhost.h"
#include "core/lesson/lessoninterpreter.h"
#include "core/lesson/lessonscript.h"
#include "core/practice/practicedrawing.h"
#include "core/practice/practicerandom.h"
#include "core/practice/practiceseries.h"
#include "core/scene/canvas.h"
#include "core/scene/framecomposer.h"
#include "core/scene/framegeometry.h"
#include "core/scene/scene.h"
#include "core/table/lessontable.h"
#include "core/table/tabletexts.h"

namespace vs {

struct PracticeSession;

enum class CursorShape { Arrow, Hand };
enum class SpinHalf { Top, Bottom };

// The whole lesson without any GUI library: the scene, the lesson script and its interpreter,
// a model of every named control, the coordinate table and the animation. A front end turns
// its events into the calls below (in the lesson's own terms, controls named as the lesson
// names them), then asks changes() what to show: the frame (drawFrame), the controls, the
// table cells, the cursor, the timer's interval, a text for the clipboard, an error message.
// Every handler of the lesson is here; the names are the lesson's own.
class LessonEngine final : private LessonHost {
public:
    // `script` becomes the items of the hidden list ListBox1; the built-in lesson unless a test
    // gives another.
    explicit LessonEngine(std::span<const std::string_view> script = lessonScriptLines());
    ~LessonEngine() override;
    LessonEngine(const LessonEngine&) = delete;
    LessonEngine& operator=(const LessonEngine&) = delete;

    // Life cycle: creation with the drawing panel's size (runs the script and draws the
    // first frame), the first showing, the end.
    void FormCreate(BoxSize panel);
    void FormShow();
    void FormDestroy();

    // The drawing panel P12 got a new size (a maximize or a restore): the scene is reset.
    void resizePanel(BoxSize panel);
    // Draws a complete frame: the table follows it. Also the answer to a paint of the drawing
    // that no handler asked for.
    void Darstellung();

    // The mouse on the paper, in pixels of the paint box.
    void PB1MD(MouseButton button, int x, int y);
    void PB1MM(int x, int y);
    void PB1MU(MouseButton button, int x, int y);

    // The pupil's actions on the controls, which are addressed by name. A track bar reports
    // every scroll action, also one that leaves the position where it was.
    void trackBarScrolled(std::string_view trackBar, int position);
    void spinButtonClicked(std::string_view spinButton, SpinHalf half);
    void buttonClicked(std::string_view button);
    void checkBoxClicked(std::string_view control, bool checked);
    void spinEditChanged(std::string_view spinEdit, int value);
    void editChanged(std::string_view edit, std::string_view text);
    void itemChosen(std::string_view list, int index);

    // One tick of the animation's timer: one step.
    void Timer1Timer();
    // The animation's timer fired at `nowUs` (microseconds of a monotonic clock): as many
    // ticks as the elapsed time calls for at the current delay, each one step.
    void timerFired(std::int64_t nowUs);

    // The coordinate table: the pupil's typing in a cell as it happens (the grid has stored
    // it), and the grid's click, which reads the typed coordinates back.
    void cellEdited(int column, int row, std::string_view text);
    void B3Click();

    // The pupil's figure as a file or link keeps it: the points in units as the table shows
    // them, the sliders' positions in units, the switches and check boxes of the drawing, and
    // the title of the figure opened last.
    Figure figure() const;
    // Shows a figure in place of the pupil's: the animation stops, the points are placed as
    // typed table coordinates are (rounded to pixels, clamped to the pixel range), the sliders
    // move as the lesson moves them (clamped to their range, the value labels following), and
    // the switches and check boxes take the figure's states through their handlers, as clicks
    // would. A figure with the grid and the millimetre paper both on shows the paper, as a
    // click on each in turn would. Only the first MaxPoints points are taken.
    void openFigure(const Figure& figure);
    // True when opening a figure would replace points the pupil has placed: a front end asks
    // before it opens one, and opens without a question otherwise.
    bool asksBeforeOpening() const;

    // Practice, beside the lesson. Entering keeps the lesson as it stands (points, sliders,
    // switches, table, a running animation, which stops) and shows the practice column and the
    // current task in place of the control column and the figure; leaving brings the lesson
    // back as it was left, the series kept for the next time. The button in the title strip
    // (D4) does both; so do the keys of practicekeys.h (takePracticeKey).
    bool isPractising() const { return m_kept != nullptr; }
    void enterPractice();
    void leavePractice();
    // Opens the series of a code and shows its first task, entering practice; a code that is
    // refused leaves its message as the error message and changes nothing.
    bool openSeries(std::string_view code);
    // What a key of practicekeys.h asks.
    void takePracticeKey(const PracticeKeyStep& step);
    // The seed of the series that "Neue Reihe" and the first entry make: a front end gives one
    // at its start, so that each run makes other series.
    void seedPractice(std::uint64_t seed) { m_seeds = PracticeRandom(seed); }
    // The series being worked, if any; its current task is the one shown while practising.
    const PracticeSeries* practiceSeries() const;
    // A text a screen reader says at once: the task when it starts, the feedback of a check, the
    // summary at the end, a refused code.
    const std::string& announcement() const { return m_announcement; }
    // Whether the pupil may type into a cell of the table: the lesson's coordinates, or while
    // practising the image's coordinates of "Koordinaten berechnen".
    bool isEditableCell(int column, int row) const;

    // What a front end shows.
    const Scene& scene() const { return m_scene; }
    const ControlModel& controls() const { return m_controls; }
    const LessonTable& table() const { return m_table; }
    const LessonInterpreter& interpreter() const { return m_interpreter; }
    FrameGeometry geometry() const;
    BoxSize panelSize() const { return m_panel; }
    BoxSize paintBoxSize() const override;
    bool arrows() const;
    // Draws the current frame; changes nothing. A front end that keeps the background of the
    // last frame may draw the two layers apart: the background only when its key changed,
    // the figure over a copy of it every time.
    void drawFrame(Canvas& canvas) const;
    void drawBackground(Canvas& canvas) const;
    void drawFigure(Canvas& canvas) const;
    BackgroundKey backgroundKey() const;
    CursorShape cursor() const { return m_cursor; }
    // The figure in words for a screen reader; it changes with every frame.
    std::string figureDescription() const;
    // 0 while the animation is stopped.
    int timerInterval() const { return m_timerInterval; }
    // The animation's steps since the start, for measuring its pace.
    std::int64_t stepsTaken() const { return m_stepsTaken; }
    int helpContext() const { return m_helpContext; }
    const std::string& clipboardText() const { return m_clipboard; }
    const std::string& errorMessage() const { return m_error; }

    EngineChanges changes() const;
    void clearChanges();

private:
    // Tests and benchmarks reach behind the lesson's back through this (tests/support).
    friend struct EngineProbe;

    // The lesson as the pupil left it for practice.
    struct KeptLesson {
        Scene scene;
        LessonTable table;
        int timerInterval = 0;
        bool tableShown = false;
    };

    template <typename Step>
    void guarded(Step&& step);
    void runNeuwert();

    // handlers
    void TB1C();
    void TB2C();
    void S4C();
    void miC();
    void ksclick();
    void CB7Click();
    void S2C();
    void Rx1C();
    void Rx2C();
    void D3Click();
    void sliderChanged(std::string_view trackBar);
    void checkedChanged(std::string_view control);
    bool takePosition(std::string_view trackBar, std::int32_t& shift);
    void showPlainValue(std::string_view trackBar);
    void setTimerInterval(int interval);
    void showSwitches();
    void restoreCaption(std::string_view control);
    void placeFigurePoints(const std::vector<UnitPair>& points);
    void setSwitch(const bool& flag, bool on, void (LessonEngine::*toggle)());
    const Scene& lessonScene() const;

    // practice (lessonpractice.cpp, practiceinput.cpp)
    void D4Click();
    void D5Click();
    void D6Click();
    void D7Click();
    void D8Click();
    void TB9C();
    void TB10C();
    void takePracticeShift(std::string_view trackBar, std::int32_t& halfUnits);
    void startSeries(const SeriesSettings& settings);
    SeriesSettings chosenSettings();
    void showPracticeTask();
    void showPracticeState();
    void setPracticeSliders(GridPoint shift);
    void announce(std::string text);
    void answerChanged();
    bool isAnswerOpen() const;
    void practicePress(MouseButton button, int x, int y);
    void practiceMove(int x, int y);
    void readTypedAnswer();
    void showSolution();
    PracticePicture practicePicture() const;
    std::vector<std::string> practiceFeedback() const;
    void setLines(std::string_view memo, const std::vector<std::string>& lines);
    void setCursor(CursorShape shape);
    void resizeForPractice();

    // LessonHost: the window as the lesson interpreter sees it
    void stopAnimationControls() override;
    void setCaption(std::string_view control, std::string_view text) override;
    void setVisible(std::string_view control, bool visible) override;
    void setHeight(std::string_view control, int height) override;
    void setLeftAndWidth(std::string_view control, int left, int width) override;
    void setChecked(std::string_view control, bool checked) override;
    void setSliderMinimum(std::string_view slider, int value) override;
    void setSliderMaximum(std::string_view slider, int value) override;
    void setSliderFrequency(std::string_view slider, int value) override;
    void setSliderPosition(std::string_view slider, int value) override;
    void setHelpContext(int context) override;
    void setTableRowCount(int rows) override;
    void setTableCell(int column, int row, std::string_view text) override;
    void clearMemo() override;
    void appendMemoLine(std::string_view line) override;
    void redraw() override;

    Scene m_scene;
    ControlModel m_controls;
    LessonTable m_table;
    TableTexts m_tableTexts;  // the texts of the last refresh, reused
    LessonInterpreter m_interpreter;
    BoxSize m_panel;
    BoxSize m_neuwertPanel;  // the panel size the scene was last reset for
    CursorShape m_cursor = CursorShape::Arrow;
    int m_timerInterval = 0;
    AnimationPace m_pace;
    std::int64_t m_stepsTaken = 0;
    int m_helpContext = 101;
    std::string m_clipboard;
    std::string m_error;
    std::string m_figureTitle;                    // the title of the figure opened last
    std::unique_ptr<KeptLesson> m_kept;           // the lesson while the pupil practises
    std::unique_ptr<PracticeSession> m_practice;  // the series, kept while the lesson shows
    PracticeRandom m_seeds{0x5eed};
    std::string m_announcement;
    bool m_announcementChanged = false;
    bool m_tableLookChanged = false;
    bool m_frameDue = false;
    bool m_cursorChanged = false;
    bool m_timerChanged = false;
    bool m_helpChanged = false;
    bool m_clipboardChanged = false;
    bool m_errorChanged = false;
};

}  // namespace vs
