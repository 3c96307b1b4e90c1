/*
 * Keeps attachments in a map of maps, by slot and then by name, and works out where a picture lies
 * around its bone.
 */
#include "engine/animation/skeleton/Skin.h"

#include "engine/render/Sprite.h"

namespace bb {

Rect AreaOnBone(const Sprite& picture) {
    // The pivot is a share of the size: (0.5, 0) on a 10 by 20 picture gives the corners (-5, 0)
    // and (5, 20).
    const Vec2 corner = -picture.Pivot() * picture.Size();
    return {corner, corner + picture.Size()};
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    const auto ofSlot = Attachments.find(slot);
    if (ofSlot == Attachments.end()) {
        return nullptr;
    }
    const auto found = ofSlot->second.find(name);
    return found == ofSlot->second.end() ? nullptr : &found->second;
}

void Skin::SetAttachment(int slot, const std::string& name, const Attachment& attachment) {
    Attachments[slot][name] = attachment;
}

void Skin::CopySkin(const Skin& other) {
    for (const auto& [slot, named] : other.Attachments) {
        for (const auto& [name, attachment] : named) {
            SetAttachment(slot, name, attachment);
        }
    }
}

} // namespace bb
