#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <memory>
#include <span>
#include <string_view>

#include "core/lesson/lessonhost.h"
#include "core/lesson/lessonscript.h"
#include "core/scene/scene.h"
#include "shell/scene/qimagecanvas.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vs {

class IntervalTimer;
class LessonInterpreter;
class PaintBox;
class Panel;
class ScreenPacer;
class SpeedButton;
class SpinButton;
class SpinEdit;
class StringGrid;
class TableView;
class TrackBar;
class WindowSizeKeeper;

// The lesson window. It owns the controls, the frame bitmap and the lesson interpreter, and
// routes every control event to its handler; the handlers work on the scene and end in
// Darstellung, which draws a complete frame.
class TFInter : public QWidget, private LessonHost {
    Q_OBJECT
public:
    using QWidget::setVisible;  // the window's own, beside the lesson's for its controls
    static constexpr int DesignedClientWidth = 1032;
    static constexpr int DesignedClientHeight = 701;

    // `script` becomes the items of the hidden list ListBox1; the built-in lesson unless a test
    // gives another.
    explicit TFInter(QWidget* parent = nullptr,
                     std::span<const std::string_view> script = lessonScriptLines());
    ~TFInter() override;

    Scene& scene() { return m_scene; }
    const QImage& frameBitmap() const { return FrameBitmap; }
    int helpContext() const { return m_helpContext; }
    const LessonInterpreter& interpreter() const { return *m_interpreter; }

    // Draws one complete frame into the frame bitmap and shows it on the paint box.
    void Darstellung();

    // Controls, named as the lesson addresses them. Built by the constructor, owned by Qt's
    // parent chain.
    Panel* P5 = nullptr;
    Panel* P7 = nullptr;
    Panel* P14 = nullptr;
    Panel* P11 = nullptr;
    Panel* P17 = nullptr;
    Panel* P12 = nullptr;
    PaintBox* PaintBox1 = nullptr;
    Panel* P18 = nullptr;
    // title strip
    SpeedButton* S16 = nullptr;
    SpeedButton* S10 = nullptr;
    SpeedButton* S14 = nullptr;
    QListWidget* ListBox1 = nullptr;
    Panel* P9 = nullptr;
    QComboBox* Co2 = nullptr;
    Panel* P1 = nullptr;
    QComboBox* Co3 = nullptr;
    QLabel* I5 = nullptr;
    // control column
    Panel* P22 = nullptr;
    Panel* P23 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L7 = nullptr;
    TrackBar* TB1 = nullptr;
    SpinButton* s13 = nullptr;
    Panel* P24 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* L8 = nullptr;
    TrackBar* TB2 = nullptr;
    SpinButton* s15 = nullptr;
    Panel* P21 = nullptr;
    QLabel* L9 = nullptr;
    QLabel* L10 = nullptr;
    TrackBar* TB3 = nullptr;
    SpinButton* Rx3 = nullptr;
    Panel* P20 = nullptr;
    QLabel* L11 = nullptr;
    QLabel* L12 = nullptr;
    TrackBar* TB4 = nullptr;
    SpinButton* Rx4 = nullptr;
    QLabel* L14 = nullptr;
    QLabel* L15 = nullptr;
    TrackBar* TB6 = nullptr;
    SpinButton* Rx5 = nullptr;
    QLabel* L17 = nullptr;
    QLabel* L18 = nullptr;
    TrackBar* TB7 = nullptr;
    SpinButton* Rx6 = nullptr;
    QLabel* tb8x = nullptr;
    QLabel* tb8y = nullptr;
    TrackBar* TB8 = nullptr;
    SpinButton* Rx8 = nullptr;
    Panel* P25 = nullptr;
    QLabel* L4 = nullptr;
    QLabel* L5 = nullptr;
    QLabel* L19 = nullptr;
    QLabel* L13 = nullptr;
    QLineEdit* E1 = nullptr;
    QLineEdit* E2 = nullptr;
    QLineEdit* E3 = nullptr;
    QLineEdit* E4 = nullptr;
    Panel* P27 = nullptr;
    QPushButton* D1 = nullptr;
    Panel* P28 = nullptr;
    SpinEdit* Rx1 = nullptr;
    SpinEdit* rx2 = nullptr;
    QLabel* L6 = nullptr;
    QPushButton* D2 = nullptr;
    Panel* P13 = nullptr;
    QRadioButton* r1 = nullptr;
    QRadioButton* R2 = nullptr;
    QRadioButton* R3 = nullptr;
    QRadioButton* R4 = nullptr;
    QRadioButton* R5 = nullptr;
    QRadioButton* R6 = nullptr;
    QRadioButton* r7 = nullptr;
    Panel* P19 = nullptr;
    QCheckBox* CB1 = nullptr;
    QCheckBox* CB2 = nullptr;
    QCheckBox* CB3 = nullptr;
    QCheckBox* CB4 = nullptr;
    QCheckBox* CB5 = nullptr;
    QCheckBox* CB6 = nullptr;
    Panel* P15 = nullptr;
    QCheckBox* CB7 = nullptr;
    Panel* P29 = nullptr;
    Panel* P26 = nullptr;
    Panel* P32 = nullptr;
    Panel* P31 = nullptr;
    QListWidget* LB2 = nullptr;
    Panel* P30 = nullptr;
    Panel* P16 = nullptr;
    Panel* P10 = nullptr;
    QPlainTextEdit* M2 = nullptr;
    // table panel
    StringGrid* SG1 = nullptr;
    QLabel* L20 = nullptr;
    QPushButton* D3 = nullptr;
    // the animation's timer; interval 0 means no ticks
    IntervalTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // life cycle
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void Neuwert();

    // handlers of the lesson's controls
    void PB1MD(Qt::MouseButton button, int x, int y);
    void PB1MM(int x, int y);
    void PB1MU(Qt::MouseButton button, int x, int y);
    void TB1C();
    void TB2C();
    void S13C();
    void S15C();
    void S4C();
    void miC();
    void ksclick();
    void CB1Click();
    void CB7Click();
    void S2C();
    void Rx1C();
    void Rx2C();
    void Timer1Timer();
    void B3Click();
    void SG1DrawCell(QPainter& canvas, int column, int row, const QRect& rect);
    void D3Click();
    // handlers of controls the lesson keeps hidden
    void B1C();
    void E1Change();
    void TB3C();
    void TB4C();
    void TB6C();
    void TB7C();
    void TB8C();
    void S17C();
    void S22C();
    void S24C();
    void S26C();
    void Rx8BC();
    void r1Click();

    // building the controls
    void buildPanelTree(std::span<const std::string_view> script);
    void buildTitleStrip(std::span<const std::string_view> script);
    void buildControlColumn();
    void buildSliderGroups();
    void buildHiddenGroups();
    void buildAnimationGroup();
    void buildCheckGroups();
    void buildDescription();
    void buildTablePanel();
    void wireEvents();
    void wireHiddenControls();

    void paintBoxPaint();
    void centreOnScreen();
    void renderFrame();
    // Runs a handler step and shows an error it raises in the standard error box.
    template <typename Step>
    void guarded(Step&& step);

    // LessonHost: the window as the lesson interpreter sees it
    void stopAnimationControls() override;
    BoxSize paintBoxSize() const override;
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

    QWidget* control(std::string_view name) const;
    TrackBar* slider(std::string_view name) const;

    Scene m_scene;
    std::unique_ptr<LessonInterpreter> m_interpreter;
    std::unique_ptr<WindowSizeKeeper> m_sizeKeeper;
    QImage FrameBitmap;
    QImageCanvas m_canvas;
    // the coordinate table, refreshed as the last step of every frame
    std::unique_ptr<TableView> m_table;
    bool m_frameFresh = false;       // the bitmap holds the scene's current frame
    ScreenPacer* m_pacer = nullptr;  // brings changes to the screen at its refresh rate
    bool m_shownOnce = false;
    QSize m_neuwertPanelSize;  // size of P12 at the last Neuwert
    int m_helpContext = 101;
};

}  // namespace vs
