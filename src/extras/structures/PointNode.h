/*
 * Divides a rectangle into quarters again and again, down to a fixed depth, and keeps items with
 * their positions in the leaves. Adding and searching descend to the one leaf that covers the
 * position, while removal visits every cell.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace Quillfern::inline Util::inline Quadtree {

/// A cell of a `PointTree`. Only those of the last depth hold items.
template <class T>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
        : _center(center), _size(size), _depthSelf(depth), _depthLimit(depthLimit) {
        // Builds the whole subtree at once. From depth 1 with a limit of 3 that is 1 + 4 + 16 = 21
        // cells.
        CreateChildNodes();
    }

    Vec2 Center() const { return _center; }
    Vec3 Size() const { return {_size, 0}; }
    bool IsLastDepth() const { return _depthSelf >= _depthLimit; }

    /// The edges count as inside.
    bool InBound(Vec2 pos) const { return glm::clamp(pos, _center - _size / 2.0F, _center + _size / 2.0F) == pos; }

    /// An item that its cell holds already is moved.
    void Add(const T& item, Vec2 pos) {
        if (PointNode* const leaf = LeafAt(pos)) {
            // Keeps an item from being listed twice in this leaf, and leaves it with its newest
            // position.
            leaf->Remove(item);
            leaf->_dataSet.push_back({item, pos});
        } else {
            Log::Error(Format("[Quillfern.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: {0}",
                              Format("({0:F2}, {1:F2})", pos.x, pos.y)));
        }
    }

    void Remove(const T& item) {
        std::erase_if(_dataSet, [&](const Data& data) { return data.Target == item; });
        // No position is given, so every child has to be searched.
        for (PointNode& child : _childNodes) child.Remove(item);
    }

    bool TryGetNearby(Vec2 pos, T& item) {
        item = T();
        const PointNode* const leaf = LeafAt(pos);
        if (!leaf || leaf->_dataSet.empty()) return false;
        // Squared lengths order the same way and spare the root. Of equally close items, the one
        // earliest in the list wins.
        const auto isCloser = [pos](const Data& a, const Data& b) {
            return SqrLength(a.Pos - pos) < SqrLength(b.Pos - pos);
        };
        item = std::min_element(leaf->_dataSet.begin(), leaf->_dataSet.end(), isCloser)->Target;
        return true;
    }

    void Clear() {
        // Without children, a root above the last depth has no leaf to offer: adding then logs an
        // error, and searching finds nothing.
        _childNodes.clear();
        _dataSet.clear();
    }

private:
    struct Data {
        T Target;
        Vec2 Pos;
    };

    void CreateChildNodes() {
        if (IsLastDepth()) return;
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            // A cell of size 8 around 0 gets children of size 4, centred at -2 and 2 on each axis.
            _childNodes.emplace_back(_center + corner * _size / 4.0F, _size / 2.0F, _depthSelf + 1, _depthLimit);
        }
    }

    /// On a shared edge, left wins over right and bottom over top.
    PointNode* LeafAt(Vec2 pos) {
        // Bounds are tested by the parent, so a root that is itself of the last depth accepts any
        // position.
        if (IsLastDepth()) return this;
        for (PointNode& child : _childNodes) {
            if (child.InBound(pos)) return child.LeafAt(pos);
        }
        return nullptr;
    }

    Vec2 _center;
    Vec2 _size;
    int _depthSelf;
    int _depthLimit;
    std::vector<PointNode> _childNodes;
    std::vector<Data> _dataSet;
};

}
