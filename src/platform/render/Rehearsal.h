#pragma once

#include <optional>
#include <vector>

#include "platform/render/QuadList.h"

namespace Platform {

class DrawQueue;
struct Material;
struct MeshData;

/// A picture that nobody sees, of all that is known and has not been made yet. Meshes are built and pictures painted
/// on first sight, and a driver compiles a shader anew for each way it is used: in play, each would drop frames.
class Rehearsal {
public:
    /// Has that texture drawn as well.
    void Add(QuadList::Style style);
    /// The rehearsal must stay until the queue is flushed. It is submitted once for each way in which a picture may
    /// be drawn, since a driver prepares a program anew for each: what it shows is chosen the first time.
    void Submit(DrawQueue& queue);

private:
    struct Model {
        const MeshData* mesh = nullptr;
        const Material* material = nullptr;
    };

    /// A model of each kind that no rehearsal has shown yet.
    void ChooseModels();
    void SubmitModels(DrawQueue& queue) const;

    std::optional<std::vector<Model>> _models;
    QuadList _quads;
};

}
