#pragma once

#include "character/Objects/ObstacleBase.h"

namespace bb {

class SoundGroup;

// Fires designer events when chosen objects pass, whether or not they are the character.
class EntityTrigger final : public ObstacleBase {
public:
    enum class TriggerMode { OnEnter, OnExit, OnEnterAndExit };

    static void Describe(Type<EntityTrigger>& type);

    bool IsTrigger() const override { return true; }
    void PlayAudioHere(SoundGroup* sound) const;
    // At the object that fired it last.
    void PlayAudioOnEntity(SoundGroup* sound) const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // Fires once for every entry that the object matches.
    void Match(Object& object);
    void Fire(Object& object);

    TriggerMode _triggerMode = TriggerMode::OnEnter;
    std::vector<Ref<Object>> _entities;
    // Parts of names, in any case.
    std::vector<std::string> _entityNames;
    DesignerEventOf<Ref<Object>> _triggerGO;
    DesignerEvent _trigger;
    Ref<Object> _go;
};

} // namespace bb
