// Routes the controls' events to the window's handlers.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/app/intervaltimer.h"
#include "shell/app/paintbox.h"
#include "shell/app/screenpacer.h"
#include "shell/app/tfinter.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

// A check box's click handler runs when its state changes, whether the pupil clicked it or
// the lesson set it.
template <typename Handler>
void onClick(QCheckBox* box, TFInter* window, Handler handler) {
    // The handler is captured by value because the lambda outlives this call. Naming the window as
    // context ends the connection when the window is destroyed.
    QObject::connect(box, &QCheckBox::toggled, window, [window, handler] { (window->*handler)(); });
}

// Both arrows run the same handler, and nothing passed to it tells which one was clicked.
template <typename Handler>
void onSpin(SpinButton* spin, TFInter* window, Handler handler) {
    QObject::connect(spin, &SpinButton::topClick, window,
                     [window, handler] { (window->*handler)(); });
    QObject::connect(spin, &SpinButton::bottomClick, window,
                     [window, handler] { (window->*handler)(); });
}

}  // namespace

// Needs every control to exist already, as the pointers are used at once. It must run only once
// per window: a second run would connect each signal again, and one event would then call its
// handler twice.
void TFInter::wireEvents() {
    P12->installEventFilter(this);
    PaintBox1->setFrame(&FrameBitmap);
    m_pacer = new ScreenPacer(this);
    // Within one thread the default connection is a direct call, so paintBoxPaint has returned
    // before the paint box continues past its signal.
    connect(PaintBox1, &PaintBox::aboutToPaint, this, &TFInter::paintBoxPaint);
    connect(PaintBox1, &PaintBox::mouseDown, this, &TFInter::PB1MD);
    connect(PaintBox1, &PaintBox::mouseMoved, this, &TFInter::PB1MM);
    connect(PaintBox1, &PaintBox::mouseUp, this, &TFInter::PB1MU);
    connect(TB1, &TrackBar::changed, this, &TFInter::TB1C);
    connect(TB2, &TrackBar::changed, this, &TFInter::TB2C);
    onSpin(s13, this, &TFInter::S13C);
    onSpin(s15, this, &TFInter::S15C);
    connect(S10, &SpeedButton::clicked, this, &TFInter::S4C);
    connect(S16, &SpeedButton::clicked, this, &TFInter::miC);
    connect(S14, &SpeedButton::clicked, this, &TFInter::ksclick);
    onClick(CB1, this, &TFInter::CB1Click);
    onClick(CB2, this, &TFInter::Darstellung);
    onClick(CB7, this, &TFInter::CB7Click);
    connect(D2, &QPushButton::clicked, this, &TFInter::S2C);
    connect(Rx1, &SpinEdit::changed, this, &TFInter::Rx1C);
    connect(rx2, &SpinEdit::changed, this, &TFInter::Rx2C);
    connect(Timer1, &IntervalTimer::timeout, this, &TFInter::Timer1Timer);
    connect(SG1, &StringGrid::clicked, this, &TFInter::B3Click);
    // The view refers to SG1, which the panel tree owns. As a member of the window it is destroyed
    // before the base class deletes the child widgets, so the grid outlives it.
    m_table = std::make_unique<TableView>(*SG1);
    // The cell state is dropped here; SG1DrawCell gets only the cell's position and rectangle.
    SG1->setDrawCellHandler(
        [this](QPainter& canvas, int column, int row, const QRect& rect,
               StringGrid::CellState /*state*/) { SG1DrawCell(canvas, column, row, rect); });
    connect(D3, &QPushButton::clicked, this, &TFInter::D3Click);
    wireHiddenControls();
}

void TFInter::wireHiddenControls() {
    for (QCheckBox* box : {CB3, CB4, CB5, CB6}) {
        onClick(box, this, &TFInter::Darstellung);
    }
    // The signal also fires when code changes the index. Adding the first item to an empty box
    // moves the index from -1 to 0, so a list filled after this point would redraw at once.
    for (QComboBox* list : {Co2, Co3}) {
        connect(list, &QComboBox::currentIndexChanged, this, &TFInter::Darstellung);
    }
    connect(D1, &QPushButton::clicked, this, &TFInter::B1C);
    // textChanged reports text set by code as well as typed text, so setCaption on these edits
    // reaches the handler too.
    connect(E1, &QLineEdit::textChanged, this, &TFInter::E1Change);
    connect(E2, &QLineEdit::textChanged, this, &TFInter::E1Change);
    connect(TB3, &TrackBar::changed, this, &TFInter::TB3C);
    connect(TB4, &TrackBar::changed, this, &TFInter::TB4C);
    connect(TB6, &TrackBar::changed, this, &TFInter::TB6C);
    connect(TB7, &TrackBar::changed, this, &TFInter::TB7C);
    connect(TB8, &TrackBar::changed, this, &TFInter::TB8C);
    onSpin(Rx3, this, &TFInter::S17C);
    onSpin(Rx4, this, &TFInter::S22C);
    onSpin(Rx5, this, &TFInter::S24C);
    onSpin(Rx6, this, &TFInter::S26C);
    onSpin(Rx8, this, &TFInter::Rx8BC);
    for (QRadioButton* radio : {r1, R2, R3, R4, R5, R6, r7}) {
        // Changing the choice toggles two buttons: going from r1 to R2 emits false from r1 and
        // true from R2. Acting on true alone runs the shared handler once per choice.
        connect(radio, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) {
                r1Click();
            }
        });
    }
}

}  // namespace vs
