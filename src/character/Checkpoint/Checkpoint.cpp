/*
 * Marks a place to return to when the character touches it, and hands itself to CheckpointManager
 * as the current checkpoint. While enabled it is listed in CheckpointManager::Checkpoints, where
 * other code finds it.
 */
#include "character/Checkpoint/Checkpoint.h"

#include "character/Checkpoint/CheckpointManager.h"
#include "engine/audio/SoundGroup.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio/AudioManagerForSoundGroups.h"

namespace bb {

void Checkpoint::Describe(Type<Checkpoint>& type) {
    type.Base<ObstacleBase>()
        .Field("_activeGO", &Checkpoint::_activeGO)
        .Field("_soundGroup", &Checkpoint::_soundGroup)
        .Field("TeleportGO", &Checkpoint::TeleportGO)
        .Field("OnPlayerRespawned", &Checkpoint::OnPlayerRespawned);
}

void Checkpoint::OnWake() {
    if (_activeGO) {
        // Inactive children are included, so particles that start hidden are collected too.
        for (ParticleSystem* particles : _activeGO->GetAllInChildren<ParticleSystem>(Include::Inactive)) {
            _pss.emplace_back(particles);
        }
        _activeGO->SetActive(false);
    }
}

void Checkpoint::OnEnable() {
    CheckpointManager::Checkpoints.emplace_back(this);
}

void Checkpoint::OnFirstFrame() {
    _charKey = CheckpointManager::GetCheckpointCharKey(*this).value_or(' ');
}

void Checkpoint::OnDisable() {
    std::erase(CheckpointManager::Checkpoints, Ref(this));
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    CheckpointManager* manager = CheckpointManager::Instance;
    // A checkpoint whose position is already saved stays silent, so touching it again does not
    // repeat the effects or the save.
    if (!manager || manager->Save.IsTheSame(Position()) || !CheckForActor(other)) {
        return;
    }
    if (_activeGO) {
        _activeGO->SetActive(true);
    }
    for (ParticleSystem* particles : _pss) {
        if (particles) {
            particles->Play();
        }
    }
    if (_soundGroup) {
        AudioManagerForSoundGroups::PlaySoundGroupDataFX(_soundGroup, &GetObject());
    }
    // The manager is told first, so listeners of OnUpdated run after the change.
    manager->SetCheckpoint(this);
    OnUpdated(*this);
}

} // namespace bb
