#pragma once

#include <cstdint>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace bb {

class SpriteShapeController;
class SpriteShapeRenderer;

// For level tools: turns a sprite shape into plain meshes whose edge pictures share atlas pages.
class SpriteShapeBaker {
public:
    // Knows the outline of the mesh on its object, for a tool to draw.
    class DrawMeshPoints final : public Component {
    public:
        using Line = std::pair<Vec2, Vec2>;

        // Offset by the object's position.
        std::vector<Line> GuideLines() const;

    private:
        void OnWake() override;

        std::vector<Line> _lines;
    };

    // Switches the renderer off and adds one child for each of its segments. Leaves an inactive object alone.
    static void BakeRenderer(SpriteShapeController& controller, SpriteShapeRenderer& renderer);
    // A child of `parent` that shows the mesh, named and placed like `place`.
    static Object& BuildGo(Object& parent, const Object& place, std::shared_ptr<const Mesh> mesh,
                           std::shared_ptr<Material> material);
    // Appends the two vertex indices, the smaller first, of each edge that belongs to one triangle only.
    static void GetOutline(const Mesh& mesh, std::vector<int>& outline);
    // Baked meshes are already as lean as they can be, so this leaves the mesh as it is.
    static void GenerateOptimizedMesh(Mesh&) {}

    // The low and the high half.
    static std::pair<int, int> long2doubleInt(std::int64_t a);
    static std::int64_t doubleInt2long(int a1, int a2);
};

} // namespace bb
