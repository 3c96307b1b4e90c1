#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

// Lets designer events and screens load or unload a scene behind the cover.
class ScenesAgent final : public Component {
public:
    enum class FadeType { FadeIn, FadeOut, FadeInAndOut };

    static void Describe(Type<ScenesAgent>& type);

    // Raised for every load and unload of ScenesHandler, whoever asked for it.
    Event<Scene&> OnLoaded;
    Event<const std::string&> OnUnloaded;

    bool ShouldFadeIn() const { return _fadeType != FadeType::FadeOut; }
    bool ShouldFadeOut() const { return _fadeType != FadeType::FadeIn; }

    void LoadScene() { LoadScene(_sceneName); }
    void LoadScene(const std::string& sceneName);
    void LoadScene(const ValueString& name);

    // An empty name stands for the agent's own scene.
    void UnloadScene() { UnloadScene(_sceneName); }
    void UnloadScene(const std::string& sceneName);
    void UnloadScene(const ValueString& name);

private:
    enum class Change { Load, Unload };

    void OnWake() override;
    // Has no owner: the cover must come down again even if the agent goes while it is being put up.
    static Task<> Request(Change change, std::string sceneName, bool fadeIn, bool fadeOut);

    std::string _sceneName;
    FadeType _fadeType = FadeType::FadeIn;
    DesignerEvent _onLoaded;
    DesignerEvent _onUnloaded;
    std::string _scene;
};

} // namespace bb
