#include "shell/app/tfinter.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/lesson/lessoninterpreter.h"
#include "core/scene/framecomposer.h"
#include "shell/app/appstyle.h"
#include "shell/app/desktopintegration.h"
#include "shell/app/intervaltimer.h"
#include "shell/app/paintbox.h"
#include "shell/app/windowsizekeeper.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/glyphs.h"
#include "shell/widgets/panel.h"

#include <QCheckBox>

namespace vs {
namespace {

// Gives every widget below `root` its geometry now, top-down, although the window is not
// shown yet: the lesson is set up from the paint box's size before the first showing.
void layOutNow(QWidget* root) {
    if (QLayout* layout = root->layout()) {
        layout->activate();
    }
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            layOutNow(widget);
        }
    }
}

// For start-up measurements only (scripts/startup.sh): with VS_EXIT_AFTER_FIRST_FRAME set in
// the environment, the program ends as soon as its first frame is on the screen, that is on
// the next turn of the event loop after the first paint of the drawing, once the window
// system has received the picture. Without the variable nothing happens.
void exitAfterFirstFrameIfAsked() {
    static bool asked = qEnvironmentVariableIsSet("VS_EXIT_AFTER_FIRST_FRAME");
    if (asked) {
        asked = false;
        QTimer::singleShot(0, [] {
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }
}

}  // namespace

TFInter::TFInter(QWidget* parent, std::span<const std::string_view> script)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FInter"));
    setWindowTitle(QStringLiteral("Affine Bewegung: Verschiebung"));
    // The program gives the application this icon before the window exists; drawing it again
    // in all its sizes would only cost start-up time.
    if (QApplication::windowIcon().isNull()) {
        setWindowIcon(applicationIcon());
    }
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, qColour(clWhite));
    setPalette(background);
    setFont(verdana(12));
    resize(DesignedClientWidth, DesignedClientHeight);
    setMinimumSize(DesignedClientWidth, DesignedClientHeight);

    buildPanelTree(script);
    wireEvents();
    setUpDesktopIntegration(*this);
    layOutNow(P5);
    m_sizeKeeper = std::make_unique<WindowSizeKeeper>(
        this, P5, QSize(DesignedClientWidth, DesignedClientHeight));
    FormCreate();
}

TFInter::~TFInter() {
    FormDestroy();
}

template <typename Step>
void TFInter::guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        showErrorBox(this, QString::fromUtf8(error.what()));
    }
}

void TFInter::FormCreate() {
    FrameBitmap = QImage(1, 1, QImage::Format_RGB32);
    m_interpreter = std::make_unique<LessonInterpreter>(m_scene, static_cast<LessonHost&>(*this));
    m_scene.Updating = true;
    m_scene.LastTitle.clear();
    m_neuwertPanelSize = P12->size();  // the size the lesson is set up for
    guarded([this] {
        m_scene.Script.clear();
        for (int i = 0; i < ListBox1->count(); ++i) {
            m_scene.Script.push_back(ListBox1->item(i)->text().toStdString());
        }
        m_interpreter->listeerstellen();
        m_interpreter->selectStartLesson();
        m_interpreter->Neuwert();
        Darstellung();
        m_scene.Updating = false;
    });
}

void TFInter::FormShow() {
    Darstellung();
    m_scene.Updating = false;
}

void TFInter::FormDestroy() {
    m_scene.Script.clear();
    m_scene.LastTitle.clear();
    FrameBitmap = QImage();
}

void TFInter::Neuwert() {
    m_neuwertPanelSize = P12->size();
    guarded([this] { m_interpreter->Neuwert(); });
}

void TFInter::Darstellung() {
    renderFrame();
    PaintBox1->update();
}

void TFInter::renderFrame() {
    const QSize panel = P12->size();
    // On a high-density screen the frame is drawn at the screen's resolution, two device
    // pixels per logical pixel at ratio 2; the drawing itself stays in logical pixels.
    const int scale = std::clamp(qCeil(PaintBox1->devicePixelRatioF() - 0.01), 1, 4);
    if ((FrameBitmap.size() != panel * scale || FrameBitmap.devicePixelRatio() != scale) &&
        !panel.isEmpty()) {
        FrameBitmap = QImage(panel * scale, QImage::Format_RGB32);
        FrameBitmap.setDevicePixelRatio(scale);
    }
    FrameInputs inputs;
    inputs.W = panel.width();
    inputs.H = panel.height();
    inputs.PW = PaintBox1->width();
    inputs.PH = PaintBox1->height();
    inputs.arrows = CB2->isChecked();
    m_canvas.begin(&FrameBitmap);
    Darstellungx(m_canvas, m_scene, inputs, m_table.get());
    m_canvas.end();
    m_frameFresh = true;
}

void TFInter::paintBoxPaint() {
    // A paint that our own Darstellung asked for only shows the frame already drawn; any other
    // paint (an exposure, a resize) draws a new frame first.
    if (!m_frameFresh) {
        renderFrame();
    }
    m_frameFresh = false;
    exitAfterFirstFrameIfAsked();
}

void TFInter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shownOnce && !event->spontaneous()) {
        m_shownOnce = true;
        centreOnScreen();
        m_sizeKeeper->windowShown();
        FormShow();
    }
}

// Before the window is first mapped: its client area in the middle of the screen's free area.
// The frame a window manager adds later is not known yet, so the centre may differ by half
// a title bar.
void TFInter::centreOnScreen() {
    if (const QScreen* where = screen()) {
        const QRect area = where->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TFInter::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_sizeKeeper->windowResized();
}

void TFInter::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_sizeKeeper->windowResized();
    }
}

bool TFInter::eventFilter(QObject* watched, QEvent* event) {
    // Every size change of the drawing panel resets the scene.
    if (watched == P12 && event->type() == QEvent::Resize && P12->size() != m_neuwertPanelSize) {
        Neuwert();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vs
