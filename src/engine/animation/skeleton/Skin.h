#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bb {

class Sprite;

// What a slot can show: a picture with its pivot on the slot's bone. One without a picture shows nothing.
struct Attachment {
    Ref<Sprite> Picture;
};

// The rectangle that a picture covers around its bone, in art units.
Rect AreaOnBone(const Sprite& picture);

// A set of attachments, each stored under a slot index and a name.
struct Skin {
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    void SetAttachment(int slot, const std::string& name, const Attachment& attachment);
    // Takes over all of the other skin's attachments, replacing those of the same slot and name.
    void CopySkin(const Skin& other);

    std::string Name;
    std::map<int, std::map<std::string, Attachment, std::less<>>> Attachments{};
};

} // namespace bb
