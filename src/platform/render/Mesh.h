#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class MeshBuilder;
class Silhouette;
struct MeshData;

/// A handle to a model that is built when it is first drawn, so never in a headless run.
/// Cheap to copy; false when it is none.
class Mesh {
public:
    /// Runs long after it was handed over, so it captures by value.
    using Recipe = std::function<void(MeshBuilder&)>;

    Mesh() = default;
    explicit Mesh(Recipe recipe);

    /// The one mesh of that key, kept across scene loads. The key must name all that the recipe
    /// depends on: only the first recipe given for it is used.
    static Mesh Shared(const std::string& key, Recipe recipe);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Mesh&) const = default;

    const MeshData& Data() const;
    const Platform::Silhouette& Silhouette() const;

private:
    struct Source;
    std::shared_ptr<Source> _source;
};

}
