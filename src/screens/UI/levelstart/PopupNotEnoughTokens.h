#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace bb {

class Button;
class Image;
class LevelInfo;
class LocalizedText;
class ParticleSystem;
class SoundGroup;
class Text;
class TokenInfo;

// The token gate: shows how many tokens a biome's boss still needs, flies bought ones in, and then starts the boss.
class PopupNotEnoughTokens final : public Component {
public:
    static void Describe(Type<PopupNotEnoughTokens>& type);

    static inline Event<> OnShow;
    // The counts may have changed.
    static inline Event<> OnUpdate;
    static inline Event<> OnHide;
    static inline Ref<PopupNotEnoughTokens> Instance;

    // For a boss level, or the one before it. Nothing happens while a gate is open.
    static void Show(LevelInfo* level);
    // Reports the end of the open gate.
    static void Hide();

    // Swaps the close button for the cancel button.
    void SetForWinView() { ShowCancel(true); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUp(LevelInfo& level);
    void ShowCancel(bool cancel);
    void ShowCount(int count);
    void Play(LevelInfo* level);
    void OnAddedTokens(int amount);
    Routine AnimateTokens(int amount);
    void ShowAfterBought();
    void LaunchToken(int count);
    void Arrive(Image* token, int count);

    Ref<LocalizedText> _localizedTitle;
    Ref<Text> _amount;
    Ref<Text> _needed;
    Ref<Image> _progress;
    Ref<Image> _collection;
    Ref<Button> _cancelButton;
    Ref<Button> _closeButton;
    Ref<Button> _playButton;
    Ref<Image> _template;
    Ref<Object> _startPoint;
    Ref<Object> _destination;
    Curve _curveX = Curve::Linear();
    Curve _curveY = Curve::Linear();
    Ref<ParticleSystem> _psEffect;
    Ref<SoundGroup> _soundOne;
    Ref<SoundGroup> _soundFinish;
    std::vector<Ref<Object>> _hideWhenBought;
    std::vector<Ref<Object>> _showWhenBought;

    int _startingAmount = 0;
    int _endingAmount = 0;
    int _addedAmount = 0;
    RoutineHandle _routine;
    Ref<TokenInfo> _tokenInfo;
    std::vector<Ref<Image>> _images;
};

} // namespace bb
