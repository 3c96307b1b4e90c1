/*
 * Turns the segments of a sprite shape into child objects with meshes of their own, and finds the
 * outline of a mesh for a tool to draw. BakeRenderer gives a fill its own texture and material,
 * while edges go through one EdgeAtlas per call, which moves their Uv onto a page and shares a
 * material per page. GetOutline counts triangle edges under a packed 64-bit key and keeps those
 * counted once.
 */
#include "levels/atlas/SpriteShapeBaker.h"

#include <algorithm>
#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/shape/SpriteShapeController.h"
#include "engine/render/shape/SpriteShapeRenderer.h"
#include "levels/atlas/AtlassBuilder.h"

namespace bb {
namespace {

constexpr int HALF_BITS = 32;

std::shared_ptr<Material> MakeMaterial(TexturePtr texture, Color tint) {
    auto material = Material::Create(*Shader::Find(Shader::DEFAULT_SPRITE), std::move(texture));
    material->Tint = tint;
    return material;
}

// The atlas pages of one shape's edge pictures, with a material for each page.
class EdgeAtlas {
public:
    explicit EdgeAtlas(Color tint) : _tint(tint) {}

    // Points the mesh at the texture's place on a page, and answers that page's material.
    std::shared_ptr<Material> Adopt(const TexturePtr& texture, Mesh& mesh) {
        // A texture used by several segments is packed once; later segments reuse its slot.
        const auto [entry, isNew] = _slots.try_emplace(texture);
        AtlasSlot& slot = entry->second;
        if (isNew) {
            slot = _builder.CreateSprite(texture, texture->Width(), texture->Height());
        }
        // Half a pixel in, or the empty padding would show between two tiles.
        const Rect area = slot.FromBottom().Grown(Vec2(-0.5f));
        // Expects Uv from 0 to 1 across the texture; others would land outside the slot. For a
        // slot from x 100 to 164 on a page 512 wide, the area runs from 100.5 to 163.5, so a Uv of
        // 0.5 becomes 132 / 512.
        for (Vertex& vertex : mesh.Vertices) {
            vertex.Uv = (area.Min + vertex.Uv * area.Size()) / slot.Page->Size();
        }
        std::shared_ptr<Material>& material = _materials[slot.Page];
        if (!material) {
            material = MakeMaterial(slot.Page, _tint);
        }
        return material;
    }

    void Complete() { _builder.Complete(); }

private:
    Color _tint;
    AtlassBuilder _builder;
    std::map<TexturePtr, AtlasSlot> _slots;
    std::map<TexturePtr, std::shared_ptr<Material>> _materials;
};

} // namespace

std::vector<SpriteShapeBaker::DrawMeshPoints::Line> SpriteShapeBaker::DrawMeshPoints::GuideLines() const {
    std::vector<Line> lines;
    lines.reserve(_lines.size());
    // The lines are stored in the mesh's own coordinates and the position is added on each call,
    // so they follow an object that moves after waking.
    for (const auto& [from, to] : _lines) {
        lines.emplace_back(from + Position(), to + Position());
    }
    return lines;
}

void SpriteShapeBaker::DrawMeshPoints::OnWake() {
    const MeshRenderer* renderer = Get<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) {
        return;
    }
    const Mesh& mesh = *renderer->SharedMesh();
    std::vector<int> outline;
    GetOutline(mesh, outline);
    // GetOutline appends indices in pairs, so the size is even and i + 1 stays in range.
    for (std::size_t i = 0; i < outline.size(); i += 2) {
        _lines.emplace_back(mesh.Vertices[outline[i]].Position, mesh.Vertices[outline[i + 1]].Position);
    }
}

void SpriteShapeBaker::BakeRenderer(SpriteShapeController& controller, SpriteShapeRenderer& renderer) {
    const SpriteShape* shape = controller.Shape();
    if (!renderer.GetObject().IsActive() || !shape) {
        return;
    }
    // The pieces take over the drawing; with the renderer left on, the shape would be drawn twice.
    renderer.SetEnabled(false);
    EdgeAtlas atlas(renderer.Tint);
    for (const ShapeSegment& segment : renderer.Segments()) {
        const bool isFill = segment.SpriteIndex == ShapeSegment::FILL;
        const Ref<Sprite> sprite = isFill ? shape->Fill : shape->EdgeSprites()[segment.SpriteIndex];
        if (!sprite || segment.Triangles.Indices.empty()) {
            continue;
        }
        // A copy, because Adopt rewrites the Uv and the renderer's own segment must keep its
        // values.
        const auto mesh = std::make_shared<Mesh>(segment.Triangles);
        auto material =
            isFill ? MakeMaterial(sprite->GetTexture(), renderer.Tint) : atlas.Adopt(sprite->GetTexture(), *mesh);
        Object& piece = BuildGo(renderer.GetObject(), controller.GetObject(), mesh, std::move(material));
        // BuildGo copied the controller's scale, but the piece already inherits its parent's. If
        // both are one object scaled by 2, keeping the copied scale would show the piece at 4.
        piece.SetLocalScale({1, 1});
        // Renderers of equal order are drawn in the order they were made, which puts the edges over the fill.
        piece.Get<MeshRenderer>()->Layer = renderer.Layer;
        piece.Get<MeshRenderer>()->Order = renderer.Order;
    }
    atlas.Complete();
}

Object& SpriteShapeBaker::BuildGo(Object& parent, const Object& place, std::shared_ptr<const Mesh> mesh,
                                  std::shared_ptr<Material> material) {
    Object& object = Object::Create(place.Name(), &parent);
    object.SetPosition(place.Position());
    object.SetRotation(place.Rotation());
    object.SetLocalScale(place.LocalScale());
    object.Add<MeshRenderer>().Show(std::move(mesh), std::move(material));
    return object;
}

void SpriteShapeBaker::GetOutline(const Mesh& mesh, std::vector<int>& outline) {
    std::map<std::int64_t, int> uses;
    for (std::size_t triangle = 0; triangle + 2 < mesh.Indices.size(); triangle += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const int a = mesh.Indices[triangle + corner];
            const int b = mesh.Indices[triangle + (corner + 1) % 3];
            // Neighbouring triangles may walk a shared edge in opposite directions, so the smaller
            // index goes first to give both the same key. Triangles 0 1 2 and 2 1 3 count edge 1-2
            // twice, which leaves 0-1, 0-2, 1-3 and 2-3 as the outline. Edges are told apart by
            // index, so vertices at one spot with different indices do not join.
            ++uses[doubleInt2long(std::min(a, b), std::max(a, b))];
        }
    }
    for (const auto& [edge, count] : uses) {
        if (count == 1) {
            const auto [smaller, larger] = long2doubleInt(edge);
            outline.insert(outline.end(), {smaller, larger});
        }
    }
}

std::pair<int, int> SpriteShapeBaker::long2doubleInt(std::int64_t a) {
    return {static_cast<int>(a), static_cast<int>(a >> HALF_BITS)};
}

std::int64_t SpriteShapeBaker::doubleInt2long(int a1, int a2) {
    // The unsigned cast keeps a negative a1 from filling the high half with ones. The pair 1, 2
    // becomes 2 * 2^32 + 1, and long2doubleInt gives 1, 2 back.
    return (static_cast<std::int64_t>(a2) << HALF_BITS) | static_cast<std::uint32_t>(a1);
}

} // namespace bb
