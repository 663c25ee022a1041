#pragma once

/// What a settings editor may be told about a field. The running game reads none of it.
namespace Quillfern::inline Util {

template <class Number>
struct MinVector {
    Number minX;
    Number minY = 0;
    Number minZ = 0;
    Number minW = 0;
};

using MinVectorAttribute = MinVector<float>;
using MinVectorIntAttribute = MinVector<int>;

struct RangeVectorAttribute {
    float minX, maxX = 0;
    float minY = 0, maxY = 0;
    float minZ = 0, maxZ = 0;
    float minW = 0, maxW = 0;
};

struct RangeVectorIntAttribute {
    int minX, maxX = 0;
    int minY = 0, maxY = 0;
    int minZ = 0, maxZ = 0;
};

struct ReadOnlyAttribute {
    bool RuntimeOnly = false;
};

}
