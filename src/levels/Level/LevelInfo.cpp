/*
 * Binds a level's content fields, gathers the keys of what it needs and asks the content system
 * for their size or download. Both requests start from GetDependencies, so they cover the same
 * keys. Apart from that, the level's place in the world is read from its asset name.
 */
#include "levels/Level/LevelInfo.h"

#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "levels/Level/CutsceneInfo.h"
#include "levels/Level/LevelInfoEffect.h"

namespace bb {

namespace {

// Leaves 0 when the text is not a whole number.
bool Parse(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "5" gives 5, but "5b" stops early and counts as a failure.
    const bool parsed = error == std::errc() && end == text.data() + text.size();
    // from_chars leaves the number untouched when it finds no digits, so the 0 has to be set here.
    number = parsed ? number : 0;
    return parsed;
}

} // namespace

void LevelInfo::Describe(bb::Type<LevelInfo>& type) {
    type.Base<ScriptableWithIDNameSprite>()
        .Field("Type", &LevelInfo::Type)
        .Field("StartUnlocked", &LevelInfo::StartUnlocked)
        .Field("NoVictoryScreen", &LevelInfo::NoVictoryScreen)
        .Field("CompletionTime", &LevelInfo::CompletionTime)
        .Field("CompletionFruits", &LevelInfo::CompletionFruits)
        .Field("TokensAmount", &LevelInfo::TokensAmount)
        .Field("SpecialTokens", &LevelInfo::SpecialTokens)
        .Field("WinTemplate", &LevelInfo::WinTemplate)
        .Field("EnterCutscene", &LevelInfo::EnterCutscene)
        .Field("ExitCutscene", &LevelInfo::ExitCutscene)
        .Field("_skySprite", &LevelInfo::SkySprite)
        .Field("_sceneReference", &LevelInfo::SceneReference)
        .Field("_musicOverride", &LevelInfo::MusicOverride)
        .Field("Effects", &LevelInfo::Effects);
}

std::vector<std::string> LevelInfo::GetDependencies() const {
    std::vector<std::string> keys{SceneReference.RuntimeKey(), SkySprite.RuntimeKey(), WinTemplate.RuntimeKey()};
    for (const CutsceneInfo* cutscene : {EnterCutscene.Get(), ExitCutscene.Get()}) {
        if (cutscene) {
            cutscene->AddDependencies(keys);
        }
    }
    // This comes after the cutscenes have added their keys, so that it covers theirs too.
    std::erase(keys, "");
    return keys;
}

Task<std::int64_t> LevelInfo::GetDownloadSize(CancelToken token) const {
    const SizeHandle request = Content::GetDownloadSize(GetDependencies());
    // The result is read only after this wait; the token lets the caller give up on it.
    co_await request.UntilDone(token);
    co_return request.Result();
}

Task<OperationStatus> LevelInfo::DownloadDependencies(std::function<void(DownloadStatus)> progress,
                                                      CancelToken token) const {
    const ContentHandle request = Content::DownloadDependencies(GetDependencies());
    while (!request.IsDone()) {
        co_await NextFrame(token);
        // Reported after the frame's wait, so the last report can already show the finished
        // download. A request that is done at once makes no report.
        if (progress) {
            progress(request.GetDownloadStatus());
        }
    }
    co_return request.Status();
}

LevelInfo::Indexes LevelInfo::GetBiomeAndLevelIndexes() const {
    const std::string_view name = AssetName();
    // Takes what follows the last space: "Game 2-5" gives "2-5". Without a space, rfind answers
    // npos, and adding 1 wraps to 0, so the whole name is taken.
    const std::string_view numbers = name.substr(name.rfind(' ') + 1);
    Indexes indexes;
    // Names of another form keep -1 for both indexes. So does "Game 2-5-1", which has two dashes.
    if (name.find("Game ") == std::string_view::npos || std::ranges::count(numbers, '-') != 1) {
        return indexes;
    }
    const std::size_t dash = numbers.find('-');
    // The level is parsed only after a good biome: "Game x-5" gives 0 and -1, while "Game 2-x"
    // gives 2 and 0.
    if (Parse(numbers.substr(0, dash), indexes.Biome)) {
        Parse(numbers.substr(dash + 1), indexes.Level);
    }
    return indexes;
}

} // namespace bb
