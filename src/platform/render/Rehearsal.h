#pragma once

#include "platform/render/QuadList.h"

namespace Platform {

class DrawQueue;

/// A picture that nobody sees, of all that is known and has not been made yet. Meshes are built and pictures painted
/// on first sight, and a driver compiles a shader anew for each way it is used: in play, each would drop frames.
class Rehearsal {
public:
    /// Has that texture drawn as well.
    void Add(QuadList::Style style);
    /// The rehearsal must stay until the queue is flushed.
    void Submit(DrawQueue& queue);

private:
    QuadList _quads;
};

}
