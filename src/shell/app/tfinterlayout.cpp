// Builds the window's controls: the panel tree, the title strip, the control column with all
// its groups (also those the lesson keeps hidden) and the table panel, each at its designed
// place, size, colour, font and caption.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>
#include <tuple>

#include "shell/app/appstyle.h"
#include "shell/app/intervaltimer.h"
#include "shell/app/paintbox.h"
#include "shell/app/tfinter.h"
#include "shell/widgets/glyphs.h"
#include "shell/widgets/panel.h"
#include "shell/widgets/speedbutton.h"
#include "shell/widgets/spinbutton.h"
#include "shell/widgets/spinedit.h"
#include "shell/widgets/stringgrid.h"
#include "shell/widgets/trackbar.h"

namespace vs {
namespace {

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression. The object name is the key TFInter::control searches for, so changing it here cuts
// the control off from callers that use the old name.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The rectangle is relative to the parent and lasts only where the parent has no layout; a layout
// would overwrite it.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, int x, int y, int width, int height) {
    named(widget, name);
    widget->setGeometry(x, y, width, height);
    return widget;
}

Panel* panel(QWidget* parent, const char* name, Colour colour) {
    auto* p = named(new Panel(parent), name);
    p->setColour(colour);
    return p;
}

// A label that sizes itself to its caption, as a label without a fixed size does.
QLabel* label(QWidget* parent, const char* name, int x, int y, const QString& caption = {}) {
    auto* l = named(new QLabel(caption, parent), name);
    // setCaption reads this mark to decide whether the label is fitted again after its text
    // changes.
    l->setProperty("autoSize", true);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// Installs the layout on its owner. Margins and spacing are zeroed because the style's defaults
// would add gaps between panels whose fixed sizes are meant to join edge to edge.
QVBoxLayout* column(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* row(QWidget* owner) {
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// One slider row of the control column: caption label, value label, track bar, spin button.
struct SliderRow {
    QLabel* caption;
    QLabel* value;
    TrackBar* bar;
    SpinButton* spin;
};

// Lays out one row from its top offset inside the parent. With top 48 the labels stand at y 50,
// the bar covers 64 to 94 and the spin button 66 to 86. The lowest edge is thus top + 46, which is
// why rows are stacked 48 apart.
SliderRow sliderRow(QWidget* parent, int top, const char* captionName, const char* valueName,
                    const char* barName, const char* spinName) {
    SliderRow r{};
    r.caption = label(parent, captionName, 16, top + 2);
    r.value = label(parent, valueName, 112, top + 2);
    r.bar = placed(new TrackBar(parent), barName, 12, top + 16, 128, 30);
    r.bar->setPageSize(5);
    r.bar->setThumbLength(18);
    r.spin = placed(new SpinButton(parent), spinName, 140, top + 18, 20, 20);
    return r;
}

QCheckBox* checkBox(QWidget* parent, const char* name, int x, int y, int width,
                    const QString& caption = {}) {
    auto* box = placed(new QCheckBox(caption, parent), name, x, y, width, 17);
    box->setFont(verdana(12));
    return box;
}

}  // namespace

// Nests the panels from the outside in: P7 fills P5 and is cut into the strip P14, a middle part
// and the thin line P11. In the middle, P17 keeps its 175 pixels and P12 takes the remaining
// width, so a wider window gives its extra room to the drawing.
void TFInter::buildPanelTree(std::span<const std::string_view> script) {
    P5 = panel(this, "P5", clWhite);
    P5->setFont(verdana(11));  // every control inside defaults to 11 px
    P5->setGeometry(0, 0, DesignedClientWidth, DesignedClientHeight);
    P7 = panel(P5, "P7", clWhite);
    column(P5)->addWidget(P7);

    P14 = panel(P7, "P14", clPanelGrey);
    P14->setFixedHeight(27);
    P14->setFont(verdana(16, true, true));
    P14->setFontColour(clNavy);
    P11 = panel(P7, "P11", clWhite);
    P11->setFixedHeight(2);
    P17 = panel(P7, "P17", clPanelGrey);
    P17->setFixedWidth(175);
    P12 = panel(P7, "P12", clWhite);

    // This unnamed widget exists only to hold the side-by-side layout, since P7 itself already
    // stacks its parts vertically.
    auto* middle = new QWidget(P7);
    auto* middleRow = row(middle);
    middleRow->addWidget(P12, 1);
    middleRow->addWidget(P17);
    auto* strips = column(P7);
    strips->addWidget(P14);
    strips->addWidget(middle, 1);
    strips->addWidget(P11);

    PaintBox1 = named(new PaintBox(P12), "PaintBox1");
    P18 = panel(P12, "P18", clPanelGrey);
    P18->setFixedHeight(118);
    // While P18 is hidden its layout gives it no room and PaintBox1 has the full height of P12;
    // showing it takes 118 pixels from the drawing.
    P18->hide();
    auto* drawing = column(P12);
    drawing->addWidget(PaintBox1, 1);
    drawing->addWidget(P18);

    // These three calls hang their controls on P14, P17 and P18, so the panels must exist by now.
    buildTitleStrip(script);
    buildControlColumn();
    buildTablePanel();
}

// P14 has no layout, so everything here stands at fixed coordinates and does not move when the
// window widens. P9 and P1 share the strip's left corner and start hidden; shown together, they
// would overlap. The three buttons adjoin: 952 + 24 = 976 and 976 + 25 = 1001.
void TFInter::buildTitleStrip(std::span<const std::string_view> script) {
    S16 = placed(new SpeedButton(P14), "S16", 952, 2, 24, 24);
    S16->setGlyph(millimetrePaperGlyph());
    S10 = placed(new SpeedButton(P14), "S10", 976, 2, 25, 24);
    S10->setGlyph(gridGlyph());
    S14 = placed(new SpeedButton(P14), "S14", 1001, 2, 24, 24);
    S14->setGlyph(axesGlyph());

    // The lesson script travels as the items of this hidden list.
    ListBox1 = placed(new QListWidget(P14), "ListBox1", 672, 8, 121, 97);
    // Empty and repeated lines are added too, so an item's row equals the line's index in the
    // script.
    for (const std::string_view line : script) {
        ListBox1->addItem(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    ListBox1->hide();

    P9 = placed(panel(P14, "P9", clPanelGrey), "P9", 0, 0, 226, 27);
    P9->setCaption(QStringLiteral("  Körper"));
    P9->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    P9->setFont(verdana(12));
    Co2 = placed(new QComboBox(P9), "Co2", 72, 3, 145, 21);
    Co2->addItems({QStringLiteral("Würfel"), QStringLiteral("Quader"), QStringLiteral("Prisma"),
                   QStringLiteral("Pyramide"), QStringLiteral("Zylinder"), QStringLiteral("Kegel"),
                   QStringLiteral("Kugel"), QStringLiteral("Tetraeder"), QStringLiteral("Oktaeder"),
                   QStringLiteral("Dodekaeder"), QStringLiteral("Ikosaeder")});
    // Without focus the box cannot take the keyboard by a click or the Tab key; the same holds for
    // Co3.
    Co2->setFocusPolicy(Qt::NoFocus);
    P9->hide();

    P1 = placed(panel(P14, "P1", clPanelGrey), "P1", 0, 0, 276, 27);
    P1->setCaption(QStringLiteral(" Typ"));
    P1->setCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    P1->setFont(verdana(11));
    Co3 = placed(new QComboBox(P1), "Co3", 36, 3, 233, 21);
    const QString lines[] = {QStringLiteral("Seitenhalbierende"),
                             QStringLiteral("Winkelhalbierende"),
                             QStringLiteral("Mittelsenkrechte"), QStringLiteral("Höhe")};
    const int pairs[9][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3},
                             {2, 3}, {3, 0}, {3, 1}, {3, 2}};
    for (const auto& pair : pairs) {
        Co3->addItem(lines[pair[0]] + QLatin1Char('-') + lines[pair[1]]);
    }
    Co3->setFocusPolicy(Qt::NoFocus);
    P1->hide();

    // Starting at -79 with a height of 105, the label ends at y 26, so only its lowest 26 pixels
    // would lie inside the strip.
    I5 = placed(new QLabel(P14), "I5", 80, -79, 105, 105);
    I5->hide();
}

// The builders only create the groups as children of P17; the loop below decides their place. They
// must therefore all have run before it, because it uses the pointers they set.
void TFInter::buildControlColumn() {
    P22 = panel(P17, "P22", clPanelGrey);
    P22->setFixedHeight(8);
    buildSliderGroups();
    buildHiddenGroups();
    buildAnimationGroup();
    buildCheckGroups();
    buildDescription();

    // The stacking order from the top; a hidden group takes no room.
    auto* stack = column(P17);
    for (Panel* group : {P22, P23, P24, P21, P20, P25, P27, P28, P13, P19, P15, P29}) {
        stack->addWidget(group);
    }
    // The stretch gives P30 the height the fixed groups leave over, so showing or enlarging a
    // group shortens the description.
    stack->addWidget(P30, 1);
}

void TFInter::buildSliderGroups() {
    P23 = panel(P17, "P23", clPanelGrey);
    P23->setFixedHeight(48);
    P23->setFont(verdana(12));
    const SliderRow horizontal = sliderRow(P23, 0, "L2", "L7", "TB1", "s13");
    L2 = horizontal.caption;
    L7 = horizontal.value;
    TB1 = horizontal.bar;
    s13 = horizontal.spin;

    P24 = panel(P17, "P24", clPanelGrey);
    P24->setFixedHeight(48);
    P24->setFont(verdana(12));
    const SliderRow vertical = sliderRow(P24, 0, "L3", "L8", "TB2", "s15");
    L3 = vertical.caption;
    L8 = vertical.value;
    TB2 = vertical.bar;
    s15 = vertical.spin;
}

// Of the groups built here only P13 is explicitly hidden; the others appear with the window unless
// they are hidden later.
void TFInter::buildHiddenGroups() {
    P21 = panel(P17, "P21", clPanelGrey);
    P21->setFixedHeight(48);
    P21->setFont(verdana(12));
    const SliderRow third = sliderRow(P21, 0, "L9", "L10", "TB3", "Rx3");
    L9 = third.caption;
    L10 = third.value;
    TB3 = third.bar;
    Rx3 = third.spin;

    P20 = panel(P17, "P20", clPanelGrey);
    P20->setFixedHeight(201);
    P20->setFont(verdana(12));
    const SliderRow fourth = sliderRow(P20, 0, "L11", "L12", "TB4", "Rx4");
    const SliderRow sixth = sliderRow(P20, 48, "L14", "L15", "TB6", "Rx5");
    const SliderRow seventh = sliderRow(P20, 96, "L17", "L18", "TB7", "Rx6");
    const SliderRow eighth = sliderRow(P20, 144, "tb8x", "tb8y", "TB8", "Rx8");
    // Both sides must list the parts in the same order. The types catch a bar swapped with a spin
    // button, but not a caption swapped with a value, as both are labels.
    std::tie(L11, L12, TB4, Rx4) = std::tie(fourth.caption, fourth.value, fourth.bar, fourth.spin);
    std::tie(L14, L15, TB6, Rx5) = std::tie(sixth.caption, sixth.value, sixth.bar, sixth.spin);
    std::tie(L17, L18, TB7, Rx6) =
        std::tie(seventh.caption, seventh.value, seventh.bar, seventh.spin);
    std::tie(tb8x, tb8y, TB8, Rx8) =
        std::tie(eighth.caption, eighth.value, eighth.bar, eighth.spin);

    P25 = panel(P17, "P25", clPanelGrey);
    // The height covers the first two input rows, E1 ending at y 20 and E2 at 40. E3 and E4 begin
    // at 40 and 60, so they come into view only when setHeight enlarges the group.
    P25->setFixedHeight(41);
    P25->setFont(verdana(12));
    L4 = label(P25, "L4", 8, 3);
    L5 = label(P25, "L5", 8, 23);
    L19 = label(P25, "L19", 8, 43, QStringLiteral("."));
    L13 = label(P25, "L13", 8, 63, QStringLiteral("."));
    E1 = placed(new QLineEdit(P25), "E1", 48, 0, 116, 20);
    E1->setValidator(nullptr);
    E2 = placed(new QLineEdit(P25), "E2", 64, 20, 100, 20);
    E3 = placed(new QLineEdit(P25), "E3", 64, 40, 100, 20);
    E4 = placed(new QLineEdit(P25), "E4", 64, 60, 100, 20);

    P27 = panel(P17, "P27", clPanelGrey);
    P27->setFixedHeight(31);
    D1 = placed(new QPushButton(QStringLiteral("Darstellung"), P27), "D1", 34, 3, 105, 25);

    P13 = panel(P17, "P13", clPanelGrey);
    // Room for two choices: the buttons stand 18 apart, so the second ends at 20 + 17 = 37 and the
    // third starts at 38. All seven need a height of 127.
    P13->setFixedHeight(39);
    P13->setFont(verdana(12));
    // Holds the addresses of the members, so the loop can fill them; the names below must keep the
    // same order. As children of one panel the buttons exclude each other without a button group.
    QRadioButton** radios[] = {&r1, &R2, &R3, &R4, &R5, &R6, &r7};
    const char* radioNames[] = {"r1", "R2", "R3", "R4", "R5", "R6", "r7"};
    for (int i = 0; i < 7; ++i) {
        *radios[i] = placed(new QRadioButton(P13), radioNames[i], 16, 2 + 18 * i, 153, 17);
    }
    r7->setText(QStringLiteral("kepler-galileisch"));
    P13->hide();

    P29 = panel(P17, "P29", clPanelGrey);
    // The heading P26 uses up all 20 pixels, which leaves no height for LB2 until the group is
    // made taller.
    P29->setFixedHeight(20);
    P26 = panel(P29, "P26", clPanelGrey);
    P26->setCaption(QStringLiteral("Ergebnisse"));
    P26->setFixedHeight(20);
    P32 = panel(P29, "P32", clPanelGrey);
    P32->setFixedWidth(8);
    P31 = panel(P29, "P31", clPanelGrey);
    P31->setFixedWidth(8);
    LB2 = named(new QListWidget(P29), "LB2");
    LB2->setFont(verdana(12));
    LB2->addItem(QStringLiteral("Listbox2"));
    auto* results = column(P29);
    results->addWidget(P26);
    auto* list = new QHBoxLayout;
    list->setSpacing(0);
    list->addWidget(P32);
    list->addWidget(LB2, 1);
    list->addWidget(P31);
    results->addLayout(list, 1);
}

void TFInter::buildAnimationGroup() {
    P28 = panel(P17, "P28", clPanelGrey);
    P28->setFixedHeight(80);
    P28->setFont(verdana(12));
    Rx1 = placed(new SpinEdit(P28), "Rx1", 24, 8, 40, 19);
    Rx1->setRange(1, 50);
    Rx1->setValue(1);
    rx2 = placed(new SpinEdit(P28), "rx2", 104, 8, 40, 19);
    rx2->setRange(0, 20);
    rx2->setValue(1);
    // One label serves both spin edits; the run of blanks pushes the second word towards rx2.
    L6 = placed(new QLabel(QStringLiteral("Verzögerung    Schrittweite"), P28), "L6", 8, 32, 155,
                13);
    L6->setFont(verdana(11));
    D2 = placed(new QPushButton(QStringLiteral("Simulation"), P28), "D2", 34, 50, 105, 25);
    // The timer belongs to the window rather than to P28. It is no widget, so control() does not
    // find it by its name.
    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TFInter::buildCheckGroups() {
    P19 = panel(P17, "P19", clPanelGrey);
    // CB1 to CB3 end at y 56, within this height. CB4, CB5 and CB6 end at 75, 94 and 113, so the
    // group has to grow before they show in full.
    P19->setFixedHeight(63);
    CB1 = checkBox(P19, "CB1", 16, 1, 153);
    CB2 = checkBox(P19, "CB2", 16, 20, 153);
    CB3 = checkBox(P19, "CB3", 16, 39, 153);
    CB4 = checkBox(P19, "CB4", 16, 58, 161);
    CB5 = checkBox(P19, "CB5", 16, 77, 161);
    CB6 = checkBox(P19, "CB6", 16, 96, 153);

    P15 = panel(P17, "P15", clPanelGrey);
    P15->setFixedHeight(26);
    CB7 = checkBox(P15, "CB7", 16, 6, 153, QStringLiteral("Tabelle anzeigen"));
    P15->hide();
}

void TFInter::buildDescription() {
    P30 = panel(P17, "P30", clWhite);
    P16 = panel(P30, "P16", clPanelGrey);
    P16->setFixedHeight(24);
    P16->setCaption(QStringLiteral("Beschreibung"));
    P16->setFont(verdana(12));
    P16->setFontColour(clNavy);
    P10 = panel(P30, "P10", clPanelGrey);
    P10->setFixedWidth(7);
    // The empty name leaves this spacer out of reach of control(); nothing but the layout below
    // needs it.
    auto* rightSpacer = panel(P30, "", clPanelGrey);
    rightSpacer->setFixedWidth(8);

    M2 = named(new QPlainTextEdit(P30), "M2");
    M2->setReadOnly(true);
    M2->setFrameShape(QFrame::NoFrame);
    // Keeps a click into the text from taking the keyboard away from the other controls.
    M2->setFocusPolicy(Qt::NoFocus);
    M2->setFont(verdana(11));
    M2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars off, text that does not fit gets no visible means of scrolling.
    M2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    M2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The space beside the text comes from P10 and the right spacer, so the document's own margin
    // would add to it.
    M2->document()->setDocumentMargin(0);
    // Base is the colour behind the text of an edit. The change is made on a copy and takes effect
    // only through setPalette.
    QPalette memo = M2->palette();
    memo.setColor(QPalette::Base, qColour(clPanelGrey));
    M2->setPalette(memo);

    auto* description = column(P30);
    description->addWidget(P16);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(P10);
    body->addWidget(M2, 1);
    body->addWidget(rightSpacer);
    description->addLayout(body, 1);
}

// P18 has no layout, so these places are fixed: the grid ends at x 673 and y 111, inside the
// panel's 118 pixels, and the note and button start at 678.
void TFInter::buildTablePanel() {
    SG1 = placed(new StringGrid(9, 6, P18), "SG1", 12, 6, 661, 105);
    L20 = placed(
        new QLabel(QStringLiteral("In farbige Zellen können \nWerte eingegeben werden."), P18),
        "L20", 678, 8, 153, 26);
    D3 = placed(new QPushButton(QStringLiteral("Tabelle kopieren"), P18), "D3", 678, 48, 121, 25);
}

}  // namespace vs
