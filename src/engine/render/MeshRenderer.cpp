/*
 * Draws a mesh in its object's local space with its material's texture, and nothing while either
 * is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace bb {

void MeshRenderer::Show(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material) {
    _mesh = std::move(mesh);
    _material = std::move(material);
    // This takes only the bare pointer; _material holds the share that keeps the material alive.
    SharedMaterial = _material.get();
}

Rect MeshRenderer::Bounds() const {
    return GetObject().LocalToWorld().Bounds(_mesh ? _mesh->Bounds : Rect{});
}

void MeshRenderer::Draw(DrawList& list) {
    if (_mesh && SharedMaterial) {
        UseLocalSpace(list);
        list.DrawTriangles(*SharedMaterial->MainTexture(), _mesh->Vertices, _mesh->Indices);
    }
}

} // namespace bb
