#include "shell/app/tfinter.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <cstring>

#include "core/controls/controlinventory.h"
#include "core/frontend/windowparts.h"
#include "shell/access/accessibility.h"
#include "shell/access/announcer.h"
#include "shell/app/applicationidentity.h"
#include "shell/app/desktopintegration.h"
#include "shell/app/firstframeexit.h"
#include "shell/app/intervaltimer.h"
#include "shell/app/screenpacer.h"
#include "shell/app/startuptrace.h"
#include "shell/app/windowsizekeeper.h"
#include "shell/interaction/tableview.h"
#include "shell/scene/framebitmap.h"
#include "shell/widgets/appstyle.h"
#include "shell/widgets/errorbox.h"
#include "shell/widgets/glyphs.h"
#include "shell/widgets/keypressof.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/qttext.h"

namespace vs {
namespace {

// Gives every widget below `root` its geometry now, top-down, although the window is not
// shown yet: the lesson is set up from the drawing panel's size before the first showing.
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

BoxSize boxOf(QSize size) {
    return {size.width(), size.height()};
}

}  // namespace

TFInter::TFInter(QWidget* parent, std::span<const std::string_view> script)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_engine(script),
      m_widgets(*this, m_engine.controls(),
                [this](int index, QWidget* widget) { controlBuilt(index, widget); }) {
    setObjectName(QStringLiteral("FInter"));
    setWindowTitle(qtText(TextId::WindowTitle));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, qColour(clWhite));
    setPalette(background);
    setFont(verdana(12));
    resize(DesignedClientWidth, DesignedClientHeight);
    setMinimumSize(DesignedClientWidth, DesignedClientHeight);
    m_timer = new IntervalTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_clock.start();
    connect(m_timer, &IntervalTimer::timeout, this,
            [this] { act([this] { m_engine.timerFired(m_clock.nsecsElapsed() / 1000); }); });
    new ScreenPacer(this);
    m_keepTimer.setSingleShot(true);
    m_keepTimer.setInterval(0);
    connect(&m_keepTimer, &QTimer::timeout, this, [this] { keepBackground(); });
    // Each run makes other series of practice; Ctrl+U reaches practice from any control.
    m_engine.seedPractice(QRandomGenerator::global()->generate64());
    QCoreApplication::instance()->installEventFilter(this);

    // The panel tree first: the drawing panel's size is what the lesson is set up for.
    const WindowParts& parts = windowParts();
    m_widgets.ensure(parts.paintBox);
    QWidget* root = part(parts.root);
    layOutNow(root);
    m_sizeKeeper = std::make_unique<WindowSizeKeeper>(
        this, root, QSize(DesignedClientWidth, DesignedClientHeight));
    setUpDesktopIntegration(*this);

    startupMark("panel tree built");
    m_engine.FormCreate(boxOf(part(parts.drawingPanel)->size()));
    startupMark("lesson set up");
    m_widgets.buildShowing();
    m_announcer = new Announcer(this);
    sync();
    startupMark("controls built");
    if (QWidget* first = part(parts.firstFocus)) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void TFInter::openFigure(const Figure& figure) {
    act([this, &figure] { m_engine.openFigure(figure); });
}

TFInter::~TFInter() {
    m_engine.FormDestroy();
}

PaintBox* TFInter::paintBox() const {
    return qobject_cast<PaintBox*>(part(windowParts().paintBox));
}

// Typing in the open cell editor counts as the table's content from here on.
void TFInter::beforeEngineCall() {
    if (m_table) {
        m_table->reportOpenEditor();
    }
}

// Brings everything the engine changed to the screen. Setting a widget can make Qt send
// events that reach the engine again (a panel resized, say); their changes are taken in the
// next round instead of in the middle of this one.
void TFInter::sync() {
    if (m_syncing) {
        return;
    }
    m_syncing = true;
    while (m_engine.changes().any()) {
        const EngineChanges changes = m_engine.changes();
        m_changedControls.assign(changes.controls.begin(), changes.controls.end());
        applyChanges(changes);
    }
    m_syncing = false;
}

void TFInter::applyChanges(const EngineChanges& changes) {
    const bool frame = changes.frame;
    const bool clipboard = changes.clipboard;
    const bool error = changes.error;
    if (m_table) {
        m_table->apply(changes);
    }
    if (changes.timer) {
        m_timer->setInterval(m_engine.timerInterval());
    }
    if (changes.announcement && m_announcer != nullptr) {
        m_announcer->announce(QString::fromStdString(m_engine.announcement()));
    }
    if (changes.cursor) {
        paintBox()->setCursor(m_engine.cursor() == CursorShape::Hand ? Qt::PointingHandCursor
                                                                     : Qt::ArrowCursor);
    }
    m_engine.clearChanges();
    m_applying = true;
    for (const int index : m_changedControls) {
        m_widgets.update(index);
    }
    m_applying = false;
    chainTabOrder();
    if (clipboard) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(m_engine.clipboardText()));
    }
    if (frame) {
        paintBox()->figureChanged();
        // Before the window shows, a frame would be thrown away: the first paint draws it.
        if (isVisible()) {
            renderFrame();
            if (!m_inPaint) {
                showChangedTiles();
            }
        } else {
            m_frameFresh = false;
        }
    }
    if (error) {
        showErrorBox(this, QString::fromStdString(m_engine.errorMessage()));
    }
}

void TFInter::Darstellung() {
    act([this] { m_engine.Darstellung(); });
}

void TFInter::Timer1Timer() {
    act([this] { m_engine.Timer1Timer(); });
}

void TFInter::renderFrame() {
    const QSize panel = part(windowParts().drawingPanel)->size();
    // On a high-density screen the frame is drawn at the screen's device pixels (1.25 or 1.5
    // included); the drawing itself stays in logical pixels.
    const qreal ratio = paintBox()->devicePixelRatioF();
    if (fitFrameBitmap(m_frameBitmap, panel, ratio)) {
        m_background = QImage(m_frameBitmap.size(), QImage::Format_RGB32);
        m_background.setDevicePixelRatio(m_frameBitmap.devicePixelRatio());
        m_painter.forget();
    }
    m_painter.draw(m_engine);
    m_frameFresh = true;
    if (m_painter.keptBehind() && !m_keepTimer.isActive()) {
        m_keepTimer.start();
    }
}

PixelBuffer TFInter::bitmap(LayerTarget target) {
    return pixelBufferOf(target == LayerTarget::Frame ? m_frameBitmap : m_background);
}

void TFInter::beginLayer(LayerTarget target, FrameLayer /*layer*/) {
    m_canvas.begin(target == LayerTarget::Frame ? &m_frameBitmap : &m_background);
}

void TFInter::endLayer(LayerTarget /*target*/, FrameLayer /*layer*/) {
    m_canvas.end();
}

// After a frame with a new background is on the screen, the kept background is drawn for the
// figure frames that follow.
void TFInter::keepBackground() {
    m_painter.keepBackground(m_engine);
}

// Asks the paint box to show the tiles of the frame that changed.
void TFInter::showChangedTiles() {
    PaintBox* box = paintBox();
    const qreal ratio = m_frameBitmap.devicePixelRatio();
    m_painter.changed().forEachSpan([box, ratio](const DamageTiles::Box& tiles) {
        // Logical pixels around the device pixels, one more each side for the rounding of a
        // fractional ratio.
        const int left = qFloor(tiles.x1 / ratio) - 1;
        const int top = qFloor(tiles.y1 / ratio) - 1;
        const int right = qCeil((tiles.x2 + 1) / ratio) + 1;
        const int bottom = qCeil((tiles.y2 + 1) / ratio) + 1;
        box->update(left, top, right - left, bottom - top);
    });
}

void TFInter::paintBoxPaint() {
    // A paint that a frame of ours asked for only shows the frame already drawn; any other
    // paint (an exposure, a resize) draws a new frame first.
    if (!m_frameFresh) {
        m_inPaint = true;
        act([this] { m_engine.Darstellung(); });
        m_inPaint = false;
    }
    m_frameFresh = false;
    if (!m_tablePrebuilt) {
        startupMark("first frame painted");
    }
    exitOnceShownIfAsked();
    if (!m_tablePrebuilt) {
        // Once the first frame is on the screen the panel one click away is built, hidden, so
        // that it shows at once when asked for. The icon follows too.
        m_tablePrebuilt = true;
        QTimer::singleShot(0, this, [this] {
            setUpApplicationIcon();
            m_applying = true;
            m_widgets.buildAhead();
            m_applying = false;
            chainTabOrder();
        });
    }
}

void TFInter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shownOnce && !event->spontaneous()) {
        m_shownOnce = true;
        centreOnScreen();
        m_sizeKeeper->windowShown();
        act([this] { m_engine.FormShow(); });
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
    if (event->type() == QEvent::KeyPress &&
        takeWindowKey(watched, *static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // Every size change of the drawing panel resets the scene.
    if (event->type() == QEvent::Resize && watched == part(windowParts().drawingPanel)) {
        const BoxSize size = boxOf(static_cast<QWidget*>(watched)->size());
        if (size != m_engine.panelSize()) {
            act([this, size] { m_engine.resizePanel(size); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A key for this window that the window takes before any control sees it (the core's
// windowKey): Ctrl+U opens practice and leads back to the lesson, also from the code field,
// whose own Ctrl+U would empty it.
bool TFInter::takeWindowKey(QObject* receiver, const QKeyEvent& event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    const PracticeKeyStep step = windowKey(keyPressOf(event));
    if (step.action == PracticeKeyAction::Pass) {
        return false;
    }
    act([this, step] { m_engine.takePracticeKey(step); });
    return true;
}

// A key that no control took: Escape leads back from practice to the lesson.
void TFInter::keyPressEvent(QKeyEvent* event) {
    const PracticeKeyStep step = unusedKey(keyPressOf(*event), m_engine.isPractising());
    if (step.action == PracticeKeyAction::Pass) {
        QWidget::keyPressEvent(event);
        return;
    }
    act([this, step] { m_engine.takePracticeKey(step); });
}

}  // namespace vs
