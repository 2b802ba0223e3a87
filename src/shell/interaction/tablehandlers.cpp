// The coordinate table: the painting of its cells, the read-back of typed coordinates and the
// copy of the table to the clipboard.
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <string_view>

#include "core/interaction/tableplaces.h"
#include "core/interaction/tablereadback.h"
#include "shell/app/appstyle.h"
#include "shell/app/tfinter.h"
#include "shell/interaction/tableview.h"
#include "shell/widgets/stringgrid.h"

namespace vs {
namespace {

// Light yellow: the cells the pupil may type into.
constexpr Colour EditableCellColour = 0xB0FFFF;

std::string_view viewOf(const QByteArray& text) {
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

}  // namespace

// Paints over the grid's standard look of every data cell: white, or light yellow with bold
// text where a coordinate may be typed, so no data cell shows the selection colour. The header
// row keeps the standard look; the focus rectangle comes after this.
void TFInter::SG1DrawCell(QPainter& canvas, int column, int row, const QRect& rect) {
    QFont font = canvas.font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    if (row == 0) {
        return;
    }
    const bool editable = isEditableCell(column, row);
    const QColor brush = qColour(editable ? EditableCellColour : clWhite);
    font.setBold(editable);
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    canvas.fillRect(rect, brush);
    canvas.setFont(font);
    canvas.setPen(Qt::black);
    canvas.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    SG1->Cells(column, row));
    canvas.setPen(QPen(brush, 1));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    canvas.restore();
}

// The grid has stored what was typed; the eight points are read from their x and y cells and
// the new frame shows them, the table normalised by its refresh.
void TFInter::B3Click() {
    std::array<QByteArray, MaxPoints + 1> xTexts;
    std::array<QByteArray, MaxPoints + 1> yTexts;
    TypedCoordinates typed;
    for (int k = 1; k <= MaxPoints; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const TableCell x = typedXCell(k);
        xTexts[slot] = SG1->Cells(x.column, x.row).toUtf8();
        yTexts[slot] = SG1->Cells(x.column + 1, x.row).toUtf8();
        typed.x[slot] = viewOf(xTexts[slot]);
        typed.y[slot] = viewOf(yTexts[slot]);
    }
    readBackTable(m_scene, typed);
    Darstellung();
}

// "Tabelle kopieren": the table as shown, for pasting into a spreadsheet or a worksheet.
void TFInter::D3Click() {
    QGuiApplication::clipboard()->setText(m_table->shownText());
}

}  // namespace vs
