#include "platform/render/mesh/MeshAssembler.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace Platform {
namespace {

/// What full occlusion takes away: more blue than red, so that shade is warm and never grey.
constexpr Vec3 SHADE{0.82F, 1, 1.1F};
/// What a ceiling gets back from the floor. A wall gets about a third.
constexpr Vec3 BOUNCE{0.15F, 0.15F, 0.13F};
constexpr float SMALLEST_AREA = 1e-9F;
/// How far inside a solid a point must be to count as hidden, which keeps a solid's own surface.
constexpr float BURIED = 1e-4F;

Bounds Extent(const MeshShape& shape) {
    Bounds bounds{shape.points.front().position, shape.points.front().position};
    for (const MeshShape::Point& point : shape.points) bounds.Include(point.position);
    return bounds;
}

/// Keeps one copy of each vertex that is repeated exactly, as where flat faces of one colour meet: a software
/// renderer shades every copy that a draw names.
void Weld(MeshData& mesh) {
    static_assert(sizeof(MeshVertex) == 11 * sizeof(float), "compared byte for byte, so without padding");
    std::vector<MeshVertex> kept;
    // Reserved, so that the keys that point into it stay where they are.
    kept.reserve(mesh.vertices.size());
    std::unordered_map<std::string_view, uint32_t> places;
    places.reserve(mesh.vertices.size());
    std::vector<uint32_t> moves(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        kept.push_back(mesh.vertices[i]);
        const std::string_view bytes(reinterpret_cast<const char*>(&kept.back()), sizeof(MeshVertex));
        const auto [place, isNew] = places.try_emplace(bytes, static_cast<uint32_t>(kept.size() - 1));
        if (!isNew) kept.pop_back();
        moves[i] = place->second;
    }
    for (uint32_t& index : mesh.indices) index = moves[index];
    mesh.vertices = std::move(kept);
}

Vec2 PatternCoordinates(const Pattern& pattern, const MeshShape::Point& point) {
    const Vec3 p = point.position, n = point.normal;
    const Vec2 metres =
        std::abs(n.y) > 0.7F ? Vec2(p.x, p.z) : Vec2(glm::dot(Vec2(p.x, p.z), glm::normalize(Vec2(-n.z, n.x))), p.y);
    const float sine = std::sin(glm::radians(pattern.degrees)), cosine = std::cos(glm::radians(pattern.degrees));
    const Vec2 cells = Vec2(metres.x * cosine + metres.y * sine, metres.y * cosine - metres.x * sine) / pattern.cell;
    return {cells.x, std::isinf(pattern.cell.y) ? 0.5F : cells.y};
}

MeshPart PartFor(const MeshAssembler::Coat& coat) {
    const auto seeThrough = [](Color color) { return color.a < 1; };
    const bool blended =
        seeThrough(coat.paint.bottom) || seeThrough(coat.paint.top) || std::ranges::any_of(coat.colors, seeThrough);
    return {coat.decal ? MeshLayer::Decal : blended ? MeshLayer::Blended : MeshLayer::Solid, coat.paint.pattern};
}

}

bool MeshAssembler::Solid::Contains(Vec3 point) const {
    if (!reach.Contains(point)) return false;
    const Vec3 local = glm::abs(Vec3(toLocal * Vec4(point, 1)));
    if (glm::any(glm::greaterThanEqual(local, half - BURIED))) return false;
    // However finely the edges are rounded, the shape holds the box with its edges cut straight across.
    const Vec3 beyond = glm::max(local - (half - bevel), 0.0F);
    return beyond.x + beyond.y + beyond.z < bevel - BURIED || bevel <= BURIED;
}

int MeshAssembler::AddSolid(const Mat4& toMesh, Vec3 size, float bevel, int joint) {
    const Vec3 half = glm::abs(size) / 2.0F;
    if (glm::determinant(toMesh) == 0 || glm::any(glm::lessThanEqual(half, Vec3(BURIED)))) return -1;
    Bounds reach{Vec3(toMesh[3]), Vec3(toMesh[3])};
    for (const float x : {-1.0F, 1.0F})
        for (const float y : {-1.0F, 1.0F})
            for (const float z : {-1.0F, 1.0F}) reach.Include(Vec3(toMesh * Vec4(half * Vec3(x, y, z), 1)));
    _solids.push_back(
        {glm::inverse(toMesh), half, std::clamp(bevel, 0.0F, std::min({half.x, half.y, half.z})), joint, reach});
    return static_cast<int>(_solids.size()) - 1;
}

void MeshAssembler::AppendTriangles(const Piece& piece, uint32_t firstVertex, std::vector<uint32_t>& indices) const {
    const MeshShape& shape = piece.shape;
    const Bounds extent = Extent(shape);
    std::vector<const Solid*> around;
    for (size_t i = 0; i < _solids.size(); ++i) {
        const Solid& solid = _solids[i];
        if (static_cast<int>(i) != piece.coat.solid && solid.joint == piece.coat.joint && solid.reach.Overlaps(extent))
            around.push_back(&solid);
    }

    const auto& points = shape.points;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
        const float longest = std::max(glm::distance(points[b].position, points[a].position),
                                       glm::distance(points[c].position, points[a].position));
        // Rounding leaves hairlines where points were meant to coincide.
        if (!(glm::length(face) > SMALLEST_AREA + longest * 1e-6F)) continue;
        // A solid is convex, so a triangle whose corners are inside one is wholly inside it, and never seen.
        const bool isBuried = std::ranges::any_of(around, [&](const Solid* solid) {
            return solid->Contains(points[a].position) && solid->Contains(points[b].position) &&
                   solid->Contains(points[c].position);
        });
        if (isBuried) continue;
        if (glm::dot(face, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
        indices.insert(indices.end(), {firstVertex + a, firstVertex + b, firstVertex + c});
    }
}

void MeshAssembler::Add(MeshShape shape, const Mat4& toMesh, Coat coat) {
    if (shape.points.empty() || glm::determinant(toMesh) == 0) return;
    const glm::mat3 normalsToMesh = glm::transpose(glm::inverse(glm::mat3(toMesh)));
    for (MeshShape::Point& point : shape.points) {
        point.position = Vec3(toMesh * Vec4(point.position, 1));
        point.normal = glm::normalize(normalsToMesh * point.normal);
    }
    _pieces.push_back({std::move(shape), std::move(coat), _laid++});
}

void MeshAssembler::AddSheet(Vec2 size, const Mat4& toMesh, Coat coat) {
    const Sheet sheet{.corner = Vec3(toMesh * Vec4(-size / 2.0F, 0, 1)),
                      .across = Vec3(toMesh[0]) * size.x,
                      .up = Vec3(toMesh[1]) * size.y,
                      .normal = -glm::normalize(Vec3(toMesh[2]))};
    _sheets.push_back({sheet, std::move(coat), _laid++});
}

void MeshAssembler::EnableBaking(float darkness, float spacing) { _baking = {darkness, spacing}; }

void MeshAssembler::AppendVertices(const Piece& piece, MeshData& mesh) const {
    const Paint& paint = piece.coat.paint;
    const auto [min, max] = Extent(piece.shape);
    if (mesh.vertices.empty()) mesh.bounds = {min, max};
    mesh.bounds.Include(min);
    mesh.bounds.Include(max);
    const LightBaker baker = _baking && paint.glow < 1 ? _baker.Around(min, max) : LightBaker();
    const float darkness = _baking ? _baking->darkness * (1 - paint.glow) : 0;

    for (size_t i = 0; i < piece.shape.points.size(); ++i) {
        const MeshShape::Point& point = piece.shape.points[i];
        const float height = InverseLerp(min.y, max.y, point.position.y);
        const Color color = i < piece.coat.colors.size() ? piece.coat.colors[i] : Lerp(paint.bottom, paint.top, height);
        const LightBaker::Light baked = baker.At(point.position, point.normal);
        const Vec3 lamplight = baked.lamplight + piece.bounce;
        const Vec3 shade = 1.0F - SHADE * baked.occlusion * darkness;
        mesh.vertices.push_back(
            {.position = point.position,
             .normal = point.normal,
             .uv = paint.pattern ? PatternCoordinates(*paint.pattern, point) : point.uv,
             .color = Pixel::From({color.r * shade.x, color.g * shade.y, color.b * shade.z, color.a}),
             .light = Pixel::From({lamplight.x, lamplight.y, lamplight.z, paint.glow}),
             .joint = static_cast<float>(piece.coat.joint)});
    }
}

std::shared_ptr<const MeshData> MeshAssembler::Finish() {
    for (auto& [sheet, coat, laid] : _sheets) {
        const bool baked = _baking && coat.paint.glow < 1 && PartFor(coat).layer == MeshLayer::Solid;
        if (baked) {
            _pieces.push_back({sheet.Cut(&_baker, _baking->spacing), std::move(coat), laid,
                               BOUNCE * std::pow(Clamp01((1 - sheet.normal.y) / 2), 1.5F)});
        } else {
            _pieces.push_back({sheet.Cut(nullptr, 0), std::move(coat), laid});
        }
    }
    _sheets.clear();

    const auto mesh = std::make_shared<MeshData>();
    std::vector<uint32_t> firstVertices;
    for (const Piece& piece : _pieces) {
        firstVertices.push_back(static_cast<uint32_t>(mesh->vertices.size()));
        AppendVertices(piece, *mesh);
    }
    // What is laid on a surface is laid after it, and lies in front of it: solid pieces are drawn from the last laid to
    // the first, so that the surface under them is hidden before it is shaded, and a part that starts later than
    // another is drawn before it. The rest keep their order, which blending shows, with the flat sheets last.
    std::vector<size_t> order(_pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) {
        return PartFor(_pieces[i].coat).layer == MeshLayer::Solid ? _pieces[i].laid : -1;
    });
    struct Gathered {
        MeshPart part;
        std::vector<uint32_t> indices;
        int firstLaid = 0;
    };
    std::vector<Gathered> parts;
    for (const size_t i : order) {
        const MeshPart wanted = PartFor(_pieces[i].coat);
        auto part = std::ranges::find_if(parts, [&](const Gathered& entry) {
            return entry.part.layer == wanted.layer && entry.part.pattern == wanted.pattern;
        });
        if (part == parts.end()) part = parts.insert(part, {wanted, {}, _pieces[i].laid});
        AppendTriangles(_pieces[i], firstVertices[i], part->indices);
        part->firstLaid = std::min(part->firstLaid, _pieces[i].laid);
    }
    std::ranges::stable_sort(parts, std::greater{}, [](const Gathered& entry) {
        return entry.part.layer == MeshLayer::Solid ? entry.firstLaid : -1;
    });

    for (auto& [part, indices, firstLaid] : parts) {
        part.firstIndex = static_cast<int>(mesh->indices.size());
        part.indexCount = static_cast<int>(indices.size());
        mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
        mesh->parts.push_back(part);
    }
    Weld(*mesh);
    mesh->vertices.shrink_to_fit();
    return mesh;
}

}
