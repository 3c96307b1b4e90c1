#include "foundation/Utils/ScenesHandler.h"

#include <cmath>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/ui/Popup.h"

namespace bb {
namespace {

constexpr const char* COVER_NAME = "Popup Black Fade";
constexpr float MILLISECONDS = 1000;

} // namespace

Task<> ScenesHandler::PopupSetActive(bool active, bool instant) {
    // A hidden popup is on its way to being destroyed.
    if (!_popup || _popup->GetVisibility() == Visibility::NotVisible) {
        _popup = Popup::Get(COVER_NAME);
    }
    if (!_popup) {
        co_return;
    }
    const PanelAnimation& fade = active ? _popup->ShowAnimation : _popup->HideAnimation;
    const double seconds = std::ceil((fade.StartDelay + fade.Duration) * MILLISECONDS) / double{MILLISECONDS};
    if (active) {
        _popup->Show(instant);
    } else {
        _popup->Hide(instant);
    }
    if (!instant) {
        co_await RealSeconds(seconds);
    }
}

bool ScenesHandler::LoadScene(const std::string& sceneName, LoadSceneMode mode) {
    // A scene may have gone by other means, such as a load in single mode.
    std::erase_if(_handles, [](const auto& entry) { return entry.second.IsDone() && !entry.second.Result(); });
    if (_handles.contains(sceneName)) {
        Log::Error("Scene already loaded");
        return false;
    }
    const SceneHandle load = Content::LoadScene(sceneName, mode);
    _handles[sceneName] = load;
    load.OnCompleted([sceneName, load] { EndLoad(sceneName, load); });
    return true;
}

void ScenesHandler::EndLoad(const std::string& sceneName, const SceneHandle& load) {
    if (Scene* scene = load.Result()) {
        OnSceneLoaded(*scene);
    } else {
        Log::Error("Failed to load the scene {}: {}", sceneName, load.Error());
        std::erase_if(_handles, [](const auto& entry) { return entry.second.Status() == OperationStatus::Failed; });
    }
    HonourFadeOut(FadeOutOnLoaded);
}

bool ScenesHandler::UnloadScene(const std::string& sceneName) {
    const auto entry = _handles.extract(sceneName);
    if (!entry) {
        return false;
    }
    Content::UnloadScene(entry.mapped()).OnCompleted([sceneName] {
        OnSceneUnloaded(sceneName);
        HonourFadeOut(FadeOutOnUnloaded);
    });
    return true;
}

bool ScenesHandler::UnloadScene(const Scene* scene) {
    if (!scene) {
        Log::Error("Scene not valid!");
        return false;
    }
    return UnloadScene(scene->Name());
}

bool ScenesHandler::UnloadMapScene() {
    return UnloadScene(MapSceneName);
}

void ScenesHandler::HonourFadeOut(bool& flag) {
    if (std::exchange(flag, false)) {
        PopupSetActive(false);
    }
}

} // namespace bb
