/*
 * Records which tiles of a bitmap were touched, one byte per tile, and answers queries about them.
 * The flag m_any is true exactly when some tile is marked, which lets clearing, uniting and the
 * visits skip the tiles when there is nothing to do. Each method that changes tiles must therefore
 * keep the flag in step. Resizing drops all marks.
 */
#include "core/raster/damagetiles.h"

#include <algorithm>

namespace vs {

void DamageTiles::resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Rounded up so that a partial tile at the edge counts: 33 pixels need 2 columns, 0 pixels
    // none.
    m_columns = (m_width + TileSide - 1) / TileSide;
    m_rows = (m_height + TileSide - 1) / TileSide;
    m_tiles.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), 0);
    m_any = false;
}

void DamageTiles::clear() {
    if (m_any) {
        std::fill(m_tiles.begin(), m_tiles.end(), std::uint8_t{0});
        m_any = false;
    }
}

void DamageTiles::markAll() {
    std::fill(m_tiles.begin(), m_tiles.end(), std::uint8_t{1});
    m_any = !m_tiles.empty();
}

void DamageTiles::mark(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    x1 = std::max<std::int64_t>(x1, 0);
    y1 = std::max<std::int64_t>(y1, 0);
    // Clipping comes before the narrowing to int and the indexing. In an empty bitmap the upper
    // bound is -1, so the box is empty and no tile is accessed.
    x2 = std::min<std::int64_t>(x2, m_width - 1);
    y2 = std::min<std::int64_t>(y2, m_height - 1);
    if (x1 > x2 || y1 > y2) {
        return;
    }
    const auto firstColumn = static_cast<int>(x1 / TileSide);
    const auto lastColumn = static_cast<int>(x2 / TileSide);
    for (auto row = static_cast<int>(y1 / TileSide); row <= y2 / TileSide; ++row) {
        std::uint8_t* tiles = &m_tiles[indexOf(row, 0)];
        std::fill(tiles + firstColumn, tiles + lastColumn + 1, std::uint8_t{1});
    }
    m_any = true;
}

void DamageTiles::unite(const DamageTiles& other) {
    // Tiles of different sizes do not correspond, so everything counts as touched.
    if (other.m_width != m_width || other.m_height != m_height) {
        markAll();
        return;
    }
    if (!other.m_any) {
        return;
    }
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i] = static_cast<std::uint8_t>(m_tiles[i] | other.m_tiles[i]);
    }
    m_any = true;
}

bool DamageTiles::contains(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return false;
    }
    return m_tiles[indexOf(y / TileSide, x / TileSide)] != 0;
}

DamageTiles::Box DamageTiles::boxOf(int topRow, int bottomRow, int firstColumn,
                                    int lastColumn) const {
    // The last tile may reach past the bitmap: at width 40, column 1 covers 32 to 39, not 63.
    return Box{firstColumn * TileSide, topRow * TileSide,
               std::min((lastColumn + 1) * TileSide, m_width) - 1,
               std::min((bottomRow + 1) * TileSide, m_height) - 1};
}

void DamageTiles::rowSpan(int row, int& first, int& last) const {
    const std::uint8_t* tiles = &m_tiles[indexOf(row, 0)];
    first = -1;
    last = -1;
    for (int column = 0; column < m_columns; ++column) {
        if (tiles[column] != 0) {
            first = first < 0 ? column : first;
            last = column;
        }
    }
}

}  // namespace vs
