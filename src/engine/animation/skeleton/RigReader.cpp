/*
 * Merges written content into a rig and reports names that cannot be resolved. The order of
 * reading matters: slots look up bones, skins look up slots, animations look up bones, slots and
 * the attachments in skins, and the ambient looks up an animation. Entries are matched by name
 * through Named and FindOrAppend, which lets a skeleton change what it copied from its base.
 * Changed entries keep their place in the list, so indexes stored elsewhere stay right.
 */
#include "engine/animation/skeleton/RigReader.h"

#include "engine/render/Sprite.h"

namespace bb {
namespace {

// As a picture it makes an attachment without a sprite; as a key in a `show` row it is accepted
// for every slot.
constexpr std::string_view NOTHING = "none";
constexpr std::pair<std::string_view, float BonePose::*> BONE_PROPERTIES[] = {
    {"x", &BonePose::X},       {"y", &BonePose::Y},       {"angle", &BonePose::Angle},   {"scale", &BonePose::Scale},
    {"sx", &BonePose::ScaleX}, {"sy", &BonePose::ScaleY}, {"squash", &BonePose::Squash},
};

// The optional fields tell a value that was not written from one that was, so that an entry for an
// existing bone changes only what it mentions.
struct BoneEntry {
    static void Describe(Type<BoneEntry>& type) {
        type.Field("Name", &BoneEntry::Name, Required)
            .Field("Parent", &BoneEntry::Parent)
            .Field("At", &BoneEntry::At)
            .Field("Angle", &BoneEntry::Angle)
            .Field("Scale", &BoneEntry::Scale);
    }

    std::string Name;
    std::string Parent;
    std::optional<Vec2> At;
    std::optional<float> Angle;
    std::optional<Vec2> Scale;
};

// What is left out falls back to the slot's own name, for the bone as well as for the attachment
// shown.
struct SlotEntry {
    static void Describe(Type<SlotEntry>& type) {
        type.Field("Name", &SlotEntry::Name, Required)
            .Field("Bone", &SlotEntry::Bone)
            .Field("Show", &SlotEntry::Show)
            .Field("Picture", &SlotEntry::Picture);
    }

    std::string Name;
    std::optional<std::string> Bone;
    std::optional<std::string> Show;
    Ref<Sprite> Picture;
};

// Keys go from target to property to line. Lines stay raw here, because whether one holds names or
// numbers depends on its property.
struct AnimationEntry {
    static void Describe(Type<AnimationEntry>& type) {
        type.Field("From", &AnimationEntry::From)
            .Field("Length", &AnimationEntry::Length)
            .Field("Mix", &AnimationEntry::Mix)
            .Field("Keys", &AnimationEntry::Keys)
            .Field("Events", &AnimationEntry::Events);
    }

    std::optional<std::string> From;
    std::optional<float> Length;
    std::optional<float> Mix;
    OrderedMap<std::string, OrderedMap<std::string, Data>> Keys;
    Data Events;
};

template <class T>
T Read(const Data& data, Reader& reader) {
    T value{};
    ReadValue(data, value, reader);
    return value;
}

// The reference holds only until the list grows again.
template <class T, class Matches>
T& FindOrAppend(std::vector<T>& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? list.emplace_back() : *found;
}

// A newly appended item is blank, so its name is set here; for a found one this changes nothing.
template <class T>
T& Named(std::vector<T>& list, const std::string& name) {
    T& item = FindOrAppend(list, [&](const T& candidate) { return candidate.Name == name; });
    item.Name = name;
    return item;
}

} // namespace

void RigReader::ReadBones(const Data& list) {
    for (const Data& item : Read<std::vector<Data>>(list, _reader)) {
        const auto entry = Read<BoneEntry>(item, _reader);
        BoneData& bone = Named(_rig.Bones, entry.Name);
        bone.Position = entry.At.value_or(bone.Position);
        bone.Angle = entry.Angle.value_or(bone.Angle);
        bone.Scale = entry.Scale.value_or(bone.Scale);
        // Looked up after Named has added the bone, so a bone that names itself as parent is
        // refused along with later ones. PlaceBones relies on parents having lower indexes.
        // Without a written parent the bone keeps the one it had, or -1 if it is new.
        const int parent = _rig.FindBone(entry.Parent);
        const bool isEarlier = parent >= 0 && parent < _rig.FindBone(entry.Name);
        if (!entry.Parent.empty() && Expect(isEarlier, item, "earlier bone", entry.Parent)) {
            bone.Parent = parent;
        }
    }
}

void RigReader::ReadSlots(const Data& list) {
    for (const Data& item : Read<std::vector<Data>>(list, _reader)) {
        const auto entry = Read<SlotEntry>(item, _reader);
        const std::string boneName = entry.Bone.value_or(entry.Name);
        const int bone = _rig.FindBone(boneName);
        if (!Expect(bone >= 0, item, "bone", boneName)) {
            continue;
        }
        // Replaces the slot as a whole: unlike a bone, an existing slot does not keep its former
        // bone or attachment when the entry leaves them out.
        Named(_rig.Slots, entry.Name) = {entry.Name, bone, entry.Show.value_or(entry.Name)};
        // The picture goes into the first skin, under the slot's name, where it serves as the
        // fallback for the others. The slot must be in the list by now for its index to be found.
        if (entry.Picture) {
            _rig.Skins.front().SetAttachment(_rig.FindSlot(entry.Name), entry.Name, {entry.Picture});
        }
    }
}

void RigReader::ReadSkins(const Data& map) {
    for (const auto& [name, pictures] : Read<OrderedMap<std::string, OrderedMap<std::string, Data>>>(map, _reader)) {
        Skin& skin = Named(_rig.Skins, name);
        for (const auto& [key, picture] : pictures) {
            ReadAttachment(skin, key, picture);
        }
    }
}

// The key is "slot/attachment", or "slot" for an attachment that is named like its slot.
void RigReader::ReadAttachment(Skin& skin, const std::string& key, const Data& picture) {
    // `hand/open` means the attachment `open` of the slot `hand`. Without a slash the position is
    // npos, so substr takes the whole key as the slot's name.
    const std::size_t slash = key.find('/');
    const std::string slotName = key.substr(0, slash);
    const int slot = _rig.FindSlot(slotName);
    if (Expect(slot >= 0, picture, "slot", slotName)) {
        const auto sprite = picture.Text() == NOTHING ? nullptr : Read<Ref<Sprite>>(picture, _reader);
        skin.SetAttachment(slot, slash == key.npos ? key : key.substr(slash + 1), {sprite});
    }
}

void RigReader::ReadAnimations(const Data& map) {
    for (const auto& [name, description] : Read<OrderedMap<std::string, Data>>(map, _reader)) {
        ReadAnimation(name, description);
    }
}

void RigReader::ReadAnimation(const std::string& name, const Data& description) {
    const auto entry = Read<AnimationEntry>(description, _reader);
    // Without a From, an animation that the rig already has under this name is the model, so an
    // entry can adjust one from the base. Having no model is a problem only if From asked for one.
    const auto model = _rig.FindAnimation(entry.From.value_or(name));
    Expect(model || !entry.From, description, "earlier animation", entry.From.value_or(name));
    // Stored animations are const and may be shared with a base skeleton, so changes are made to a
    // copy.
    Animation animation = model ? *model : Animation{};
    animation.Name = name;
    animation.Duration = std::max(entry.Length.value_or(animation.Duration), 0.0f);
    animation.Mix = entry.Mix.value_or(animation.Mix);
    // Written events replace the model's whole row, while the keys below replace it one target and
    // property at a time.
    if (!entry.Events.IsNull()) {
        animation.Events = ReadNameKeys(entry.Events, _reader);
    }
    for (const auto& [target, lines] : entry.Keys) {
        for (const auto& [property, line] : lines) {
            if (property == "show" || property == "alpha") {
                ReadSlotKeys(animation, target, property, line);
            } else {
                ReadBoneKeys(animation, target, property, line);
            }
        }
    }
    // Only this rig's pointer is exchanged; whoever holds the former animation, such as the base,
    // keeps it as it was.
    FindOrAppend(_rig.Animations, [&](const auto& other) { return other->Name == name; }) =
        std::make_shared<const Animation>(std::move(animation));
}

void RigReader::ReadBoneKeys(Animation& animation, const std::string& bone, const std::string& property,
                             const Data& line) {
    const int index = _rig.FindBone(bone);
    const auto* known = std::find_if(std::begin(BONE_PROPERTIES), std::end(BONE_PROPERTIES),
                                     [&](const auto& candidate) { return candidate.first == property; });
    // Read before the names are checked, so that faults in the row are reported even when the bone
    // or the property is unknown.
    const NumberKeys keys = ReadNumberKeys(line, _reader);
    if (Expect(index >= 0, line, "bone", bone) &&
        Expect(known != std::end(BONE_PROPERTIES), line, "property", property) && !keys.Keys.empty()) {
        // `known` may be dereferenced only here, after the check that it is not the end of the
        // table.
        const auto isSame = [&](const auto& other) { return other.first == known->second; };
        FindOrAppend(animation.BoneKeys[index], isSame) = {known->second, keys};
    }
}

void RigReader::ReadSlotKeys(Animation& animation, const std::string& slot, const std::string& property,
                             const Data& line) {
    const int index = _rig.FindSlot(slot);
    // Has to stop here: CanShow uses the index on the list of slots unchecked.
    if (!Expect(index >= 0, line, "slot", slot)) {
        return;
    }
    if (property == "alpha") {
        if (const NumberKeys keys = ReadNumberKeys(line, _reader); !keys.Keys.empty()) {
            animation.AlphaKeys[index] = keys;
        }
        return;
    }
    const NameKeys keys = ReadNameKeys(line, _reader);
    // These checks only report; the row is stored even if one of its names is unknown.
    for (const auto& key : keys.Keys) {
        Expect(CanShow(index, key.Value), line, "attachment", key.Value);
    }
    if (!keys.Keys.empty()) {
        animation.ShowKeys[index] = keys;
    }
}

void RigReader::ReadAmbient(const Data& name) {
    // With nothing written, an ambient animation copied from the base stays. An unknown name
    // clears it.
    if (!name.IsNull()) {
        _rig.Ambient = _rig.FindAnimation(name.Text());
        Expect(_rig.Ambient != nullptr, name, "animation", name.Text());
    }
}

// The slot's own names count even without a picture, which a skeleton based on this one may bring.
bool RigReader::CanShow(int slot, const std::string& name) const {
    const auto holdsIt = [&](const Skin& skin) { return skin.GetAttachment(slot, name) != nullptr; };
    return name == NOTHING || name == _rig.Slots[slot].Name || name == _rig.Slots[slot].Show ||
           std::any_of(_rig.Skins.begin(), _rig.Skins.end(), holdsIt);
}

// Hands back `known`, so that callers can check and report in one condition.
bool RigReader::Expect(bool known, const Data& at, const std::string& kind, const std::string& name) {
    if (!known) {
        _reader.Problem(at, "the skeleton has no " + kind + " \"" + name + "\"");
    }
    return known;
}

} // namespace bb
