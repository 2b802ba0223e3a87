#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QLineEdit;

namespace vs {

class StringGrid;

// Paints and edits the cells of a StringGrid: the cell background in the fixed, normal or
// selection colour, the text 2 pixels from the left and top edge, then the grid's cell handler,
// then a dotted focus rectangle on the current cell. Keeps track of the one open editor so that
// the grid can store or refresh it.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(StringGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // The editor's keys go to the grid's key rule; what it leaves is the line edit's.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The open editor that the grid holds, and its cell; null and invalid while no cell is
    // edited.
    QWidget* openEditor() const;
    QModelIndex editedIndex() const;

private:
    StringGrid* m_grid;
    mutable QPointer<QLineEdit> m_editor;
    mutable QPersistentModelIndex m_edited;
};

}  // namespace vs
