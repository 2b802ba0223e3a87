#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controls/controlinventory.h"
#include "core/engine/lessonengine.h"
#include "core/frontend/framepainter.h"
#include "core/lesson/lessonscript.h"
#include "shell/app/controlwidgets.h"
#include "shell/scene/qimagecanvas.h"

namespace vs {

class Announcer;
class IntervalTimer;
class PaintBox;
class TableView;
class WindowSizeKeeper;

// The lesson window: a view of the lesson engine. It builds the widgets of the controls that
// show, turns their events into the engine's calls, brings what the engine changed to the
// widgets, and copies the frame the engine draws onto the paint box. The lesson's rules all
// live in the engine.
class TFInter : public QWidget, private FrameBitmaps {
    Q_OBJECT
public:
    // `script` becomes the items of the hidden list ListBox1; the built-in lesson unless a test
    // gives another.
    explicit TFInter(QWidget* parent = nullptr,
                     std::span<const std::string_view> script = lessonScriptLines());
    ~TFInter() override;

    LessonEngine& engine() { return m_engine; }
    const LessonEngine& engine() const { return m_engine; }
    const QImage& frameBitmap() const { return m_frameBitmap; }
    int helpContext() const { return m_engine.helpContext(); }

    // Draws one complete frame into the frame bitmap and shows it on the paint box.
    void Darstellung();
    // One tick of the animation's timer: one step. The timer itself delivers as many ticks as
    // the time since its last ones calls for.
    void Timer1Timer();
    // Shows a figure read from a file or a link in place of the pupil's.
    void openFigure(const Figure& figure);

    // The widget of a named control; nullptr while the control has not been shown.
    QWidget* control(std::string_view name) const { return m_widgets.widget(name); }
    template <typename Widget>
    Widget* control(std::string_view name) const {
        return qobject_cast<Widget*>(control(name));
    }
    PaintBox* paintBox() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests and benchmarks reach behind the window's back through this (tests/support).
    friend struct WindowProbe;

    // Runs one engine call for an event and brings its changes to the screen.
    template <typename Call>
    void act(Call&& call) {
        beforeEngineCall();
        std::forward<Call>(call)();
        sync();
    }
    void beforeEngineCall();
    void sync();
    void applyChanges(const EngineChanges& changes);
    void controlBuilt(int index, QWidget* widget);
    void wire(std::string_view name, QWidget* widget);
    void wirePaintBox(PaintBox* box);
    bool takeWindowKey(QObject* receiver, const QKeyEvent& event);
    void chainTabOrder();
    QWidget* part(int index) const { return m_widgets.widget(index); }
    void renderFrame();
    PixelBuffer bitmap(LayerTarget target) override;
    RasterCanvas& canvas() override { return m_canvas; }
    void beginLayer(LayerTarget target, FrameLayer layer) override;
    void endLayer(LayerTarget target, FrameLayer layer) override;
    void keepBackground();
    void showChangedTiles();
    void paintBoxPaint();
    void centreOnScreen();

    LessonEngine m_engine;
    ControlWidgets m_widgets;
    std::unique_ptr<WindowSizeKeeper> m_sizeKeeper;
    std::unique_ptr<TableView> m_table;
    IntervalTimer* m_timer = nullptr;
    Announcer* m_announcer = nullptr;
    QImage m_frameBitmap;
    QImage m_background;    // the kept background layer
    QElapsedTimer m_clock;  // the animation's time
    QImageCanvas m_canvas;
    FramePainter m_painter{*this};  // restores and shows only the tiles of the old and new figure
    QTimer m_keepTimer;             // draws the kept background once a new one is on the screen
    std::vector<int> m_changedControls;  // reused from sync to sync
    bool m_applying = false;  // widgets are being set from the engine: their signals are echoes
    bool m_syncing = false;
    bool m_inPaint = false;
    bool m_frameFresh = false;  // the bitmap holds the scene's current frame
    bool m_shownOnce = false;
    bool m_tablePrebuilt = false;
    bool m_tabOrderDirty = false;  // a widget was built since the Tab order was set
};

}  // namespace vs
