#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace bb {

// Shows a mesh that was made at run time, with its material's texture.
class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    // Keeps both alive.
    void Show(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);
    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;

    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
};

} // namespace bb
