#pragma once

#include <QObject>
#include <QRect>

#include "shell/interaction/textcache.h"

class QPainter;

namespace vs {

class LessonEngine;
class StringGrid;
struct EngineChanges;

// The coordinate table's grid as a view of the engine's table: it writes the cells whose text
// the engine changed (and the row count), tells the engine what the pupil types, and paints
// the cells the pupil may type into light yellow with bold text.
class TableView final : public QObject {
public:
    // Writes the whole table into the grid once: the grid may be built long after the start.
    TableView(StringGrid& grid, LessonEngine& engine);

    void apply(const EngineChanges& changes);
    // The text in the open cell editor, typed but not yet stored, is the cell's content from
    // now on: a refresh replaces it like any other.
    void reportOpenEditor();

private:
    void watchGrid();
    void writeAll();
    void write(int column, int row);
    void SG1DrawCell(QPainter& canvas, int column, int row, const QRect& rect) const;

    StringGrid& m_grid;
    LessonEngine& m_engine;
    bool m_writing = false;  // our own writes are no typing
    TextCache m_texts;
};

}  // namespace vs
