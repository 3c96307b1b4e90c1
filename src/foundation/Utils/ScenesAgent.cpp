/*
 * Turns designer actions into scene loads and unloads through the static ScenesHandler. Both kinds
 * end in Request, which may first raise the cover, then starts the change and leaves a flag on the
 * handler so that the cover is lowered when the change ends. In the other direction, OnWake passes
 * the handler's two events on, to code listeners first and then to the designer events.
 */
#include "foundation/Utils/ScenesAgent.h"

#include "engine/scene/Scene.h"
#include "foundation/Utils/ScenesHandler.h"

namespace bb {

void ScenesAgent::Describe(Type<ScenesAgent>& type) {
    type.Field("_sceneName", &ScenesAgent::_sceneName)
        .Field("_fadeType", &ScenesAgent::_fadeType)
        .Field("_onLoaded", &ScenesAgent::_onLoaded)
        .Field("_onUnloaded", &ScenesAgent::_onUnloaded)
        .Action(
            "LoadScene", +[](ScenesAgent& agent) { agent.LoadScene(); })
        .Action(
            "LoadScene", +[](ScenesAgent& agent, const std::string& name) { agent.LoadScene(name); })
        .Action(
            "LoadSceneByValue", +[](ScenesAgent& agent, const ValueString& name) { agent.LoadScene(name); })
        .Action(
            "UnloadScene", +[](ScenesAgent& agent) { agent.UnloadScene(); })
        .Action(
            "UnloadScene", +[](ScenesAgent& agent, const std::string& name) { agent.UnloadScene(name); })
        .Action(
            "UnloadMapScene", +[](ScenesAgent&) { ScenesHandler::UnloadMapScene(); })
        .Action("UnloadSceneByValue", +[](ScenesAgent& agent, const ValueString& name) { agent.UnloadScene(name); });
}

void ScenesAgent::OnWake() {
    ScenesHandler::OnSceneLoaded.Add(this, [this](Scene& scene) {
        OnLoaded(scene);
        _onLoaded();
    });
    ScenesHandler::OnSceneUnloaded.Add(this, [this](const std::string& sceneName) {
        OnUnloaded(sceneName);
        _onUnloaded();
    });
}

void ScenesAgent::LoadScene(const std::string& sceneName) {
    _scene = sceneName;
    Request(Change::Load, _scene, ShouldFadeIn(), ShouldFadeOut());
}

void ScenesAgent::LoadScene(const ValueString& name) {
    LoadScene(name.Value());
}

void ScenesAgent::UnloadScene(const std::string& sceneName) {
    const Scene* own = GetObject().GetScene();
    // With an empty name and no scene around the object, the name stays empty.
    _scene = sceneName.empty() && own ? own->Name() : sceneName;
    Request(Change::Unload, _scene, ShouldFadeIn(), ShouldFadeOut());
}

void ScenesAgent::UnloadScene(const ValueString& name) {
    UnloadScene(name.Value());
}

// The name is taken by value, since the coroutine may still be waiting for the cover when the
// caller's string is gone or a later call has overwritten _scene.
Task<> ScenesAgent::Request(Change change, std::string sceneName, bool fadeIn, bool fadeOut) {
    if (fadeIn) {
        co_await ScenesHandler::PopupSetActive(true);
    }
    if (change == Change::Load && ScenesHandler::LoadScene(sceneName)) {
        ScenesHandler::FadeOutOnLoaded = fadeOut;
    } else if (change == Change::Unload && ScenesHandler::UnloadScene(sceneName)) {
        ScenesHandler::FadeOutOnUnloaded = fadeOut;
    } else if (fadeOut) {
        // Nothing was started, for instance because the scene is already loaded, so no completion
        // will lower the cover and it has to be done here.
        ScenesHandler::PopupSetActive(false);
    }
}

} // namespace bb
