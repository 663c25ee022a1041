#pragma once

namespace Platform {

class Object;

/// Indexes a `Vec2`.
enum Axis { X_AXIS, Y_AXIS };

/// For a component that knows how large its object would like to be. Widths are settled before heights are asked.
class ILayoutSource {
public:
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~ILayoutSource() = default;
};

/// Runs layout groups and size fitters, only where something has changed.
namespace Layout {

/// Has the groups and fitters that depend on the object run again before the frame is drawn.
void Invalidate(const Object& object);
/// Does that now, for code that needs the resulting sizes or places at once.
void Flush();

}
}
