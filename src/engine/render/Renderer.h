#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"

namespace bb {

class DrawList;

// Base of every component that draws. Renderers are drawn by layer, then by order, then in the order of their creation.
// A subclass that overrides OnEnable or OnDisable must call these too.
class Renderer : public Component {
public:
    // The bounds of a renderer that is never out of view.
    static constexpr Rect EVERYWHERE{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    static void Describe(Type<Renderer>& type);
    // Those that are enabled on active objects, in no particular order.
    static std::span<Renderer* const> AllEnabled();

    // In the world; holds all that it draws.
    virtual Rect Bounds() const = 0;
    // Whether it is enabled and within the main camera's view, be the frame drawn or not.
    bool IsVisible() const;
    // True for a canvas: the renderers beneath it are left for it to Render, in its own coordinates.
    virtual bool DrawsDescendants() const { return false; }
    // Draws it with its tint and material. `light` colours it when it is lit. The list's state is left as it was.
    void Render(DrawList& list, Color light = Color::White());

    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    Color Tint;
    // Without one it is drawn as a lit sprite.
    Ref<Material> SharedMaterial;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The list takes world coordinates and already applies the tint. Its state may be changed freely.
    virtual void Draw(DrawList& list) = 0;
    virtual bool IsLit() const;
    // Makes the list take the coordinates of this renderer's object.
    void UseLocalSpace(DrawList& list) const;

private:
    std::optional<std::size_t> _slot;
};

} // namespace bb
