/*
 * Places items in equal cells, taking the column from the index modulo the column count and the
 * row from the division.
 */
#include "platform/ui/layout/GridLayout.h"

#include <algorithm>

namespace Platform {

GridLayout::GridLayout(const Setup& setup)
    : LayoutGroup(setup.padding, setup.alignment),
      _cellSize(setup.cellSize),
      _spacing(setup.spacing),
      _columns(setup.columns) {}

float GridLayout::PreferredSize(Axis axis) const { return Extent(axis) + TotalPadding(axis); }

void GridLayout::Arrange(Axis axis) {
    const int columns = Columns();
    const float start = AlignedStart(axis, Extent(axis));
    int index = 0;
    for (RectTransform* item : Items()) {
        const auto cell = static_cast<float>(axis == X_AXIS ? index % columns : index / columns);
        Place(*item, axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
        ++index;
    }
}

int GridLayout::Columns() const {
    constexpr float ROUNDING = 0.01F;
    if (_columns > 0) return _columns;
    constexpr float MOST_COLUMNS = 1 << 12;
    const float step = _cellSize.x + _spacing.x;
    // Cells that take no room all fit in the first row.
    if (!(step > 0)) return std::max(1, static_cast<int>(Items().size()));
    // The last cell needs no spacing after it, so one is added to the room: cells of 100 with
    // spacing 10 in 320 give 330.01 / 110, so 3 columns.
    return static_cast<int>(std::clamp((Room(X_AXIS) + _spacing.x + ROUNDING) / step, 1.0F, MOST_COLUMNS));
}

float GridLayout::Extent(Axis axis) const {
    const int columns = Columns();
    // Rows round up: 7 items in 3 columns give (7 + 2) / 3 = 3.
    const int cells = axis == X_AXIS ? columns : (static_cast<int>(Items().size()) + columns - 1) / columns;
    // Without the lower limit, an empty grid would be minus one spacing high.
    return std::max(0.0F, static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis]);
}

}
