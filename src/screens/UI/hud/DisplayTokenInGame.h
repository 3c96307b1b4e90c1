#pragma once

#include "foundation/Values/ScriptableValue.h"
#include "screens/UI/hud/ElementWithHomingGO.h"

namespace bb {

class CanvasGroup;
class Image;
class LevelInfo;

// The slot of one lettered token.
class ElementGameplayToken final : public ElementWithHomingGO {
public:
    static void Describe(Type<ElementGameplayToken>& type);

    // Empties the slot, and gives it the letter and the pictures of the level's tokens: the found one, and the faded
    // one that stands for a token still to find.
    void Setup(const LevelInfo* level, const std::string& key);
    void PlayArrivingAnimation(Object& landed, bool staggered) override;

    std::string Key;
    Event<> OnArrivingHome;

private:
    void OnFirstFrame() override;
    void OnPickedUp(const Pickup& pickup);
    Routine AnnounceArrival(float delay);

    Ref<Image> _token;
};

// Shows which of the level's lettered tokens have been collected, once there is at least one.
class DisplayTokenInGame final : public Component {
public:
    static void Describe(Type<DisplayTokenInGame>& type);

private:
    void OnFirstFrame() override;
    void OnLevelStart(const LevelInfo& started);
    void ShowCollected() const;
    void Squash() const;

    Ref<CanvasGroup> _canvasGroup;
    Ref<ValueString> _tokensValue;
    // In the order of the alphabet.
    std::vector<Ref<ElementGameplayToken>> _tokens;
};

} // namespace bb
