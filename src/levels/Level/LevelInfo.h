#pragma once

#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ContentLocation.h"
#include "engine/core/Task.h"
#include "foundation/Utils/ScriptableWithID.h"

namespace bb {

class AudioClip;
class CutsceneInfo;
class LevelInfoEffect;

// One level: its scene, sky, music, targets, cutscenes and effects. Its Name is the translation key of its title.
class LevelInfo : public ScriptableWithIDNameSprite {
public:
    enum class LevelType { Story = 0, Boss = 5, Event = 10, Endless = 20, Tutorial = 30, Hidden = 99 };

    struct Indexes {
        int Biome = -1;
        int Level = -1;
    };

    static void Describe(bb::Type<LevelInfo>& type);

    bool IsStory() const { return Type == LevelType::Story || IsBoss(); }
    bool IsBoss() const { return Type == LevelType::Boss; }
    bool IsEvent() const { return Type == LevelType::Event; }
    bool IsEndless() const { return Type == LevelType::Endless; }
    bool IsHidden() const { return Type == LevelType::Hidden; }
    // Whether starting it opens its biome.
    bool UnlockWhenPlay() const { return IsStory() || Type == LevelType::Tutorial; }
    bool IsUnlockedAtStart() const { return IsHidden() || StartUnlocked; }

    // The keys of all that must be downloaded before it starts; its music comes later.
    std::vector<std::string> GetDependencies() const;
    Task<std::int64_t> GetDownloadSize(CancelToken token = {}) const;
    Task<OperationStatus> DownloadDependencies(std::function<void(DownloadStatus)> progress = nullptr,
                                               CancelToken token = {}) const;
    // From an asset name such as "Game 2-5".
    Indexes GetBiomeAndLevelIndexes() const;

    LevelType Type = LevelType::Story;
    bool StartUnlocked = false;
    bool NoVictoryScreen = false;
    float CompletionTime = 0; // the target for the time prize; 0 for none
    int CompletionFruits = 0;
    int TokensAmount = 3;
    std::vector<Ref<ScriptableWithIDNameSprite>> SpecialTokens;
    TemplateReference WinTemplate;
    Ref<CutsceneInfo> EnterCutscene;
    Ref<CutsceneInfo> ExitCutscene;
    AssetReference<bb::Sprite> SkySprite;
    bb::SceneReference SceneReference;
    AssetReference<AudioClip> MusicOverride;
    std::vector<Ref<LevelInfoEffect>> Effects;
    // Its number within its chapter, from 1; 0 when hidden.
    int DynamicIndexInLevelsList = 0;
};

class LevelInfoWithForcedCosmeticsSet final : public LevelInfo {};

} // namespace bb
