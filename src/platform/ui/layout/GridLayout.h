#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Platform {

/// Children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    struct Setup {
        Vec2 cellSize{100};
        Vec2 spacing{0};
        Padding padding = {};
        Alignment alignment = Alignment::Top;
        /// At 0, as many as fit.
        int columns = 0;
    };

    explicit GridLayout(const Setup& setup);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int Columns() const;
    float Extent(Axis axis) const;

    Vec2 _cellSize;
    Vec2 _spacing;
    int _columns;
};

}
