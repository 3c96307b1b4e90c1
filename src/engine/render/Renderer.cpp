/*
 * Keeps the list of enabled renderers and wraps each one's drawing in its tint, light and
 * material. OnEnable and OnDisable maintain the list, with _slot holding each renderer's index in
 * it. Render sets up the list's state, calls the subclass's Draw and restores the state.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace bb {
namespace {

std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("Layer", &Renderer::Layer)
        .Field("Order", &Renderer::Order)
        .Field("Tint", &Renderer::Tint)
        .Field("Material", &Renderer::SharedMaterial)
        .Action("SetTint", +[](Renderer& renderer, Color tint) { renderer.Tint = tint; });
}

// The span views the live list, so enabling or disabling a renderer while walking it can
// invalidate it.
std::span<Renderer* const> Renderer::AllEnabled() {
    return EnabledRenderers();
}

bool Renderer::IsVisible() const {
    return _slot && Bounds().Overlaps(Camera::MainView().Bounds());
}

void Renderer::Render(DrawList& list, Color light) {
    const DrawState saved = list.State;
    list.State.Tint = saved.Tint * Tint * (IsLit() ? light : Color::White());
    if (const Material* material = SharedMaterial) {
        list.State.Tint = list.State.Tint * material->Tint;
        list.State.Additive = material->GetShader().Additive;
        list.State.Filter = material->GetShader().Filter ? material : nullptr;
    }
    const Material* filter = list.State.Filter;
    // A filter with saturation and contrast both at 1 would redraw the same image, so it is
    // skipped.
    const bool changesNothing =
        filter && filter->GetFloat(Material::SATURATION, 1) == 1 && filter->GetFloat(Material::CONTRAST, 1) == 1;
    if (list.State.Tint.A > 0 && !changesNothing) {
        Draw(list);
    }
    list.State = saved;
}

void Renderer::OnEnable() {
    _slot = EnabledRenderers().size();
    EnabledRenderers().push_back(this);
}

bool Renderer::IsLit() const {
    // A canvas in the world's layers, such as the sky, belongs to the scenery.
    return (!DrawsDescendants() || Layer != SortingLayer::UI) && (!SharedMaterial || SharedMaterial->GetShader().Lit);
}

void Renderer::UseLocalSpace(DrawList& list) const {
    list.State.Transform = list.State.Transform * GetObject().LocalToWorld();
}

void Renderer::OnDisable() {
    if (!_slot) {
        return;
    }
    std::vector<Renderer*>& renderers = EnabledRenderers();
    // Removes in constant time by moving the last entry into the gap: of four, removing slot 1
    // moves slot 3 there. The moved renderer's _slot must be updated before the pop.
    renderers[*_slot] = renderers.back();
    renderers.back()->_slot = _slot;
    renderers.pop_back();
    _slot.reset();
}

} // namespace bb
