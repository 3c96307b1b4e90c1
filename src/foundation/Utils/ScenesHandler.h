#pragma once

#include <map>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace bb {

class Popup;

// Loads and unloads downloadable scenes by name, and works the black cover that hides the change.
class ScenesHandler {
public:
    static constexpr const char* COVER_NAME = "Popup Black Fade";

    static inline Event<Scene&> OnSceneLoaded;
    // Carries the name, since the scene is gone by then.
    static inline Event<const std::string&> OnSceneUnloaded;

    static inline std::string MapSceneName;
    // Each hides the cover when the next load, or unload, ends, and is then cleared.
    static inline bool FadeOutOnLoaded = false;
    static inline bool FadeOutOnUnloaded = false;

    // Ends, on real time, when the cover has finished showing or hiding.
    // A cover that hides while what it hid is still being made ready waits for it first, and gives way to a later
    // call meanwhile.
    static Task<> PopupSetActive(bool active, bool instant = false);
    // Ends once what the cover hides is ready to be shown and no screen beneath it is leaving, or after a few frames.
    static Task<> WaitForHiddenPictures();

    // Each answers whether it started anything.
    static bool LoadScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Additive);
    static bool UnloadScene(const std::string& sceneName);
    static bool UnloadScene(const Scene* scene);
    static bool UnloadMapScene();

private:
    static void EndLoad(const std::string& sceneName, const SceneHandle& load);
    static void HonourFadeOut(bool& flag);

    static inline Ref<Popup> _popup;
    static inline int _requests = 0;
    static inline std::map<std::string, SceneHandle> _handles;
};

} // namespace bb
