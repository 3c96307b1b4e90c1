#pragma once

#include "engine/animation/skeleton/Rig.h"

namespace bb {

// Adds what content says to a rig, in the order of these operations. An entry with a name that the rig already has
// changes that entry in place. A faulty entry is reported and left out.
class RigReader {
public:
    RigReader(Rig& rig, Reader& reader) : _rig(rig), _reader(reader) {}

    void ReadBones(const Data& list);
    void ReadSlots(const Data& list);
    void ReadSkins(const Data& map);
    void ReadAnimations(const Data& map);
    void ReadAmbient(const Data& name);

private:
    void ReadAttachment(Skin& skin, const std::string& key, const Data& picture);
    void ReadAnimation(const std::string& name, const Data& description);
    void ReadBoneKeys(Animation& animation, const std::string& bone, const std::string& property, const Data& line);
    void ReadSlotKeys(Animation& animation, const std::string& slot, const std::string& property, const Data& line);
    bool CanShow(int slot, const std::string& name) const;
    bool Expect(bool known, const Data& at, const std::string& kind, const std::string& name);

    Rig& _rig;
    Reader& _reader;
};

} // namespace bb
