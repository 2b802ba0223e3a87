/*
 * Makes the Qt widget for a control's design and later writes the control's state onto it.
 * createControl picks the widget class by the design's kind and sets what depends on the design
 * alone. applyControlState then passes the widget through caption, values, items and geometry, and
 * settles visibility last. The apply functions find out by casts what a widget can show and leave
 * other widgets alone, so a new kind of widget needs a branch in each of them that concerns it.
 * Most setters are guarded by a comparison, which keeps the user's cursor or selection from being
 * disturbed by an unchanged state.
 */
#include "shell/app/controlfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "core/table/tableplaces.h"
#include "shell/widgets/appstyle.h"
#include "shell/widgets/glyphs.h"
#include "shell/widgets/paintbox.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

QString text(std::string_view utf8) {
    // The length is passed on because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QPixmap glyphOf(Glyph glyph) {
    switch (glyph) {
        case Glyph::MillimetrePaper:
            return millimetrePaperGlyph();
        case Glyph::Grid:
            return gridGlyph();
        case Glyph::Axes:
            return axesGlyph();
        case Glyph::None:
            break;
    }
    // A control without a glyph gets a null pixmap.
    return {};
}

Panel* createPanel(const ControlDesign& d, QWidget* parent) {
    auto* panel = new Panel(parent);
    panel->setColour(d.colour);
    // Black is left to the panel's own default; only another colour is written.
    if (d.fontColour != clBlack) {
        panel->setFontColour(d.fontColour);
    }
    if (d.captionLeft) {
        panel->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return panel;
}

// The memo serves as a block of running text: with no frame, margin or scroll bars, its lines wrap
// at the full width of the widget.
QPlainTextEdit* createMemo(const ControlDesign& d, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(0);
    QPalette palette = memo->palette();
    // Base is the palette role that a text field fills its background with, so the design's colour
    // goes there. The palette is a copy and has to be set back.
    palette.setColor(QPalette::Base, qColour(d.colour));
    memo->setPalette(palette);
    return memo;
}

// The parent owns the new widget and deletes it, so callers hold the pointer without owning it.
QWidget* createWidget(const ControlDesign& d, QWidget* parent) {
    switch (d.kind) {
        case ControlKind::Panel:
            return createPanel(d, parent);
        case ControlKind::Label:
        case ControlKind::Image:
            return new QLabel(parent);
        case ControlKind::TrackBar: {
            auto* bar = new TrackBar(parent);
            bar->setPageStep(TrackBarPageSize);
            bar->setThumbLength(TrackBarThumbLength);
            return bar;
        }
        case ControlKind::SpinButton:
            return new SpinButton(parent);
        case ControlKind::SpinEdit:
            return new SpinEdit(parent);
        case ControlKind::CheckBox:
            return new QCheckBox(parent);
        case ControlKind::RadioButton:
            return new QRadioButton(parent);
        case ControlKind::Button:
            return new QPushButton(parent);
        case ControlKind::SpeedButton: {
            auto* button = new SpeedButton(parent);
            button->setGlyph(glyphOf(d.glyph));
            return button;
        }
        case ControlKind::Edit:
            return new QLineEdit(parent);
        case ControlKind::Memo:
            return createMemo(d, parent);
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::ComboBox:
            return new QComboBox(parent);
        case ControlKind::StringGrid:
            return new StringGrid(TableColumns, TableRows, parent);
        case ControlKind::PaintBox:
            return new PaintBox(parent);
    }
    // A kind that no case takes still gets a plain widget, so the caller can use the result
    // without a null test.
    return new QWidget(parent);
}

void applyGeometry(QWidget* widget, const ControlDesign& d, const ControlState& s) {
    switch (d.dock) {
        case Dock::Top:
        case Dock::Bottom:
            // setFixedHeight sets the minimum and the maximum, so both must already match before
            // the call is skipped. Only the thickness of a docked control comes from its state;
            // its position and length are left to the layout, which a setGeometry here would
            // contradict.
            if (widget->maximumHeight() != s.height || widget->minimumHeight() != s.height) {
                widget->setFixedHeight(s.height);
            }
            return;
        case Dock::Left:
        case Dock::Right:
            if (widget->maximumWidth() != s.width || widget->minimumWidth() != s.width) {
                widget->setFixedWidth(s.width);
            }
            return;
        case Dock::Fill:
            return;
        case Dock::None:
            break;
    }
    if (d.autoSize) {
        // The state's width and height do not count here: the widget measures its own content,
        // which must therefore be up to date by now.
        widget->move(s.left, s.top);
        widget->adjustSize();
    } else {
        widget->setGeometry(s.left, s.top, s.width, s.height);
    }
}

// Items of list boxes and drop-down lists, and a memo's lines.
QStringList itemsOf(const ControlState& s) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(s.items.size()));
    for (const std::string& item : s.items) {
        items.append(text(item));
    }
    return items;
}

void applyItems(QWidget* widget, const ControlState& s) {
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // The list is refilled only when the number of items differs, because clearing it would
        // also drop the selection.
        if (list->count() != static_cast<int>(s.items.size())) {
            list->clear();
            list->addItems(itemsOf(s));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->count() != static_cast<int>(s.items.size())) {
            combo->clear();
            combo->addItems(itemsOf(s));
        }
        // This must follow the refill: clear() resets the index to -1, and adding items to an
        // empty combo box makes the first one current.
        if (combo->currentIndex() != s.itemIndex) {
            combo->setCurrentIndex(s.itemIndex);
        }
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // toPlainText() parts the lines with "\n" too, so the two strings can be compared
        // directly. Setting the text anew would reset the cursor and the scroll position.
        const QString lines = itemsOf(s).join(u'\n');
        if (memo->toPlainText() != lines) {
            memo->setPlainText(lines);
        }
    }
}

void applyCaption(QWidget* widget, const ControlDesign& d, const ControlState& s) {
    const QString caption = text(s.caption);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != caption) {
            label->setText(caption);
            // A label outside a layout does not grow with its text, so it is measured again at
            // once.
            if (d.autoSize) {
                label->adjustSize();
            }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != caption) {
            button->setText(caption);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText() moves the cursor to the end, which would disturb someone typing in the middle
        // if the same text were written back.
        if (edit->text() != caption) {
            edit->setText(caption);
        }
    } else if (auto* panel = qobject_cast<Panel*>(widget)) {
        if (panel->caption() != caption) {
            panel->setCaption(caption);
        }
    }
}

void applyValues(QWidget* widget, const ControlState& s) {
    if (auto* bar = qobject_cast<TrackBar*>(widget)) {
        // The range goes in before the position. When it grows from 0..10 to 0..100 and the
        // position becomes 50, the 50 then meets the new limit and not the old 10.
        bar->setMinimum(s.minimum);
        bar->setMaximum(s.maximum);
        bar->setTickInterval(s.frequency);
        bar->setSingleStep(s.lineStep);
        bar->setValue(s.position);
    } else if (auto* spin = qobject_cast<SpinEdit*>(widget)) {
        spin->setRange(s.minimum, s.maximum);
        spin->setValue(s.position);
    } else if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->isCheckable()) {
        // Check boxes and radio buttons arrive here, as Qt makes both checkable from the start. A
        // button that is not checkable fails the condition and goes on to the next test.
        box->setChecked(s.checked);
    } else if (auto* speed = qobject_cast<SpeedButton*>(widget)) {
        speed->setSwitchedOn(s.checked);
    }
}

}  // namespace

QWidget* createControl(const ControlDesign& design, QWidget* parent) {
    QWidget* widget = createWidget(design, parent);
    widget->setObjectName(
        QString::fromLatin1(design.name.data(), static_cast<qsizetype>(design.name.size())));
    // A size of 0 leaves the widget the font it has from its parent.
    if (design.fontPx > 0) {
        widget->setFont(verdana(design.fontPx, design.bold, design.italic));
    }
    // NoFocus keeps the control from taking the focus by a click as well as by the Tab key.
    if (!design.tabStop) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    return widget;
}

// The order matters: an autosized widget is measured in the geometry step and needs its caption by
// then, and visibility comes last so that the widget appears with its content in place.
void applyControlState(QWidget* widget, const ControlDesign& design, const ControlState& state) {
    applyCaption(widget, design, state);
    applyValues(widget, state);
    applyItems(widget, state);
    applyGeometry(widget, design, state);
    // Set explicitly even where it already holds: a layout shows a new child that was never
    // hidden on purpose.
    if (widget->isHidden() == state.visible ||
        !widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        widget->setVisible(state.visible);
    }
}

}  // namespace vs
