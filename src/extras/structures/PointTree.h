#pragma once

#include "extras/structures/PointNode.h"

namespace Quillfern::inline Util::inline Quadtree {

/// Items at points, in a quadtree of fixed depth. Items are told apart by `==`.
template <class T>
class PointTree {
public:
    PointTree(Vec2 center, Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    void Add(const T& item, Vec2 pos) { _rootNode.Add(item, pos); }
    void Remove(const T& item) { _rootNode.Remove(item); }
    /// Searches only the cell that holds `pos`: a closer item across its edge is not found.
    bool TryGetNearby(Vec2 pos, T& item) { return _rootNode.TryGetNearby(pos, item); }
    /// Tears the tree down for good.
    void Clear() { _rootNode.Clear(); }

private:
    PointNode<T> _rootNode;
};

}
