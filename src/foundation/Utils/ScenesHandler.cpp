#include "foundation/Utils/ScenesHandler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Wait.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"

namespace bb {
namespace {

constexpr float MILLISECONDS = 1000;
// What the cover hides takes a few frames to make ready; the limit is for a device that never finishes.
constexpr int MOST_FRAMES_FOR_PICTURES = 30;

} // namespace

Task<> ScenesHandler::WaitForHiddenPictures() {
    if (!Rendering::DrawsIntoWindow()) {
        co_return;
    }
    // What came before this is first drawn hidden.
    const std::uint64_t drawn = Rendering::FramesDrawn();
    while (Rendering::FramesDrawn() == drawn && Rendering::DrawsIntoWindow()) {
        co_await NextFrame();
    }
    // A screen that is leaving would be seen again, and its pictures made again for it.
    const auto leaving = [] {
        return std::ranges::any_of(View::All(), [](const View* view) {
            return view->GetVisibility() == Visibility::Hiding && view->GetObject().IsActive();
        });
    };
    for (int frame = 0; frame < MOST_FRAMES_FOR_PICTURES && (Rendering::MakingReady() || leaving()); ++frame) {
        co_await NextFrame();
    }
}

Task<> ScenesHandler::PopupSetActive(bool active, bool instant) {
    const int request = ++_requests;
    if (!active && !instant) {
        // Lifting the cover sooner would make the rest of them in the frame that uncovers them.
        co_await WaitForHiddenPictures();
        if (request != _requests) {
            co_return;
        }
    }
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
        // A popup may first have waited a few frames for its pictures.
        for (int frame = 0;
             frame < MOST_FRAMES_FOR_PICTURES && active && _popup && _popup->GetVisibility() == Visibility::Showing;
             ++frame) {
            co_await NextFrame();
        }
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
