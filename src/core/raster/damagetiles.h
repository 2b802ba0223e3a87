#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vs {

// Which parts of a bitmap a drawing has touched, kept as square tiles of device pixels. A
// frame whose only change is the figure needs to restore and show only the tiles that the
// old and the new figure cover, not the whole bitmap.
//
// The tiles are over-estimates by construction: a marked box marks every tile it touches, so
// a pixel written inside a marked box always lies in a marked tile. The tile list is kept at
// the bitmap's size; marking and clearing take no heap memory.
class DamageTiles {
public:
    static constexpr int TileSide = 32;  // device pixels

    // A box of device columns x1..x2 and rows y1..y2, inclusive.
    struct Box {
        int x1, y1, x2, y2;
        friend bool operator==(const Box&, const Box&) = default;
    };

    // Tiles for a bitmap of `width` x `height` device pixels, none marked.
    void resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }

    void clear();
    void markAll();
    // Marks the tiles that the inclusive device box touches; any part outside the bitmap is
    // left out, so any coordinates are safe.
    void mark(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Adds the marks of `other`, which must be of the same size (otherwise all is marked).
    void unite(const DamageTiles& other);

    bool isEmpty() const { return !m_any; }
    bool contains(int x, int y) const;

    // Calls `visit(const Box&)` for the marked tiles, row of tiles by row of tiles, each run
    // of neighbouring marked tiles as one box, clipped to the bitmap.
    template <typename Visit>
    void forEachBox(Visit&& visit) const {
        if (!m_any) {
            return;
        }
        for (int row = 0; row < m_rows; ++row) {
            const std::uint8_t* tiles = &m_tiles[indexOf(row, 0)];
            for (int column = 0; column < m_columns; ++column) {
                if (tiles[column] == 0) {
                    continue;
                }
                const int first = column;
                while (column + 1 < m_columns && tiles[column + 1] != 0) {
                    ++column;
                }
                visit(boxOf(row, first, column));
            }
        }
    }

    // Calls `visit(const Box&)` with fewer, larger boxes that hold every marked tile: each row
    // of tiles from its first to its last marked tile, neighbouring rows of the same span as
    // one box. For showing a frame's changes, where each box has a cost of its own.
    template <typename Visit>
    void forEachSpan(Visit&& visit) const {
        if (!m_any) {
            return;
        }
        int spanFirst = -1;
        int spanLast = -1;
        int spanTop = 0;
        for (int row = 0; row <= m_rows; ++row) {
            int first = -1;
            int last = -1;
            if (row < m_rows) {
                rowSpan(row, first, last);
            }
            if (first == spanFirst && last == spanLast) {
                continue;
            }
            if (spanFirst >= 0) {
                visit(boxOf(spanTop, row - 1, spanFirst, spanLast));
            }
            spanFirst = first;
            spanLast = last;
            spanTop = row;
        }
    }

private:
    std::size_t indexOf(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }
    Box boxOf(int row, int firstColumn, int lastColumn) const {
        return boxOf(row, row, firstColumn, lastColumn);
    }
    Box boxOf(int topRow, int bottomRow, int firstColumn, int lastColumn) const;
    // The first and last marked tile of a row of tiles; -1 for both when none is.
    void rowSpan(int row, int& first, int& last) const;

    int m_width = 0;
    int m_height = 0;
    int m_columns = 0;
    int m_rows = 0;
    bool m_any = false;
    std::vector<std::uint8_t> m_tiles;  // row by row, 1 = marked
};

}  // namespace vs
