/*
 * Builds a model once and shares it among the copies of a handle. They point to one source, whose
 * recipe runs at the first call of `Data` and whose silhouette is made from that data at the first
 * call of `Silhouette`.
 */
#include "platform/render/Mesh.h"

#include <unordered_map>

#include "platform/render/MeshBuilder.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Silhouette.h"

namespace Platform {

struct Mesh::Source {
    Recipe recipe;
    std::shared_ptr<const MeshData> data;
    std::optional<Platform::Silhouette> silhouette;
};

Mesh::Mesh(Recipe recipe) : _source(std::make_shared<Source>()) { _source->recipe = std::move(recipe); }

Mesh Mesh::Shared(const std::string& key, Recipe recipe) {
    static std::unordered_map<std::string, Mesh> meshes;
    return meshes.try_emplace(key, std::move(recipe)).first->second;
}

const MeshData& Mesh::Data() const {
    if (!_source) return Shared("", [](MeshBuilder&) {}).Data();
    if (!_source->data) {
        MeshBuilder builder;
        _source->recipe(builder);
        // Stored only once the recipe has finished, so one that throws is run again at the next
        // call.
        _source->data = builder.Finish();
    }
    return *_source->data;
}

const Silhouette& Mesh::Silhouette() const {
    static const Platform::Silhouette NONE{MeshData()};
    if (!_source) return NONE;
    if (!_source->silhouette) _source->silhouette.emplace(Data());
    return *_source->silhouette;
}

}
