#pragma once

namespace Platform {

class Component;

/// While one of these exists, new components wait with their creation hooks. The hooks run, in the order the
/// components were added, when the outermost one ends. Every recipe runs inside one.
class Construction {
public:
    Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    static void Enlist(Component& component);
};

}
