#pragma once

#include "character/Pickups/Pickup.h"

namespace bb {

class ScriptableWithIDNameSprite;

// Grants an item once: the level's save remembers its key, and it then stays away.
class SavedPickup : public Pickup {
public:
    static void Describe(Type<SavedPickup>& type);

    ScriptableWithID* Info() const override;
    Sprite* Icon() const override;
    virtual int Amount() const { return _amount; }
    // Where the keys of this kind start, for whoever hands them out.
    virtual char _firstCharKey() const { return 'A'; }

    // No key may be part of another of the same item in the level.
    std::string Key;
    int Char = 0;

protected:
    void OnEnable() override;
    void PickupTriggered() override;
    virtual std::string _keyInSaveDictionary() const;
    bool IsCollected() const { return _isCollected; }

private:
    Ref<ScriptableWithIDNameSprite> _info;
    int _amount = 1;
    bool _isCollected = false;
};

} // namespace bb
