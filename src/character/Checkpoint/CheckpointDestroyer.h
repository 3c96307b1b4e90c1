#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bb {

class Checkpoint;
class CurrencyInfo;
class CurrencyPickupSaved;

// Gives up a checkpoint for better pickups up to the next one. It stays destroyed through continues.
// It sits beside the checkpoint, under a parent that is hidden with both.
class CheckpointDestroyer final : public Component {
public:
    static void Describe(Type<CheckpointDestroyer>& type);

    static inline Event<Checkpoint&> OnCheckpointDestroying;

    void Destroy();

private:
    void OnFirstFrame() override;
    Task<> EnableShortly();
    void FindAffectedPickups();
    void Save() const;
    void HideWithParent() const;
    std::string Letter() const;

    Ref<Checkpoint> _checkpoint;
    Ref<Object> _destroyEffect;
    Ref<CurrencyInfo> _pickupCurrency;
    std::vector<Ref<CurrencyPickupSaved>> _affectedPickups;
    // Every saved currency pickup of the scene at the start.
    std::vector<Ref<CurrencyPickupSaved>> _pickups;
};

} // namespace bb
