#pragma once

#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace bb {

class AddresableResources;
class AudioListener;
class Image;
class Text;

// Runs the first scene: checks the content server, downloads what the game starts with, and loads the intro or the
// main scene. A step that fails asks for a "Retry" popup, which starts the chain again.
class Boot final : public Component {
public:
    static void Describe(Type<Boot>& type);

    Task<> Init();
    // Asking again while it loads does nothing.
    Task<> LoadMainScene();
    Task<bool> InitializeResources(AddresableResources* folder, std::string userVisibleName);

private:
    void OnFirstFrame() override { Init(); }
    void OnDestroy() override { _cancellationTokenSource.Cancel(); }

    Task<bool> CheckServer();
    Task<bool> DownloadTranslations();
    // Shows the percentage done in `progress`.
    Task<bool> Download(ContentHandle download, fmt::format_string<int> progress);
    Task<> LoadIntroScene();
    std::function<void()> Retry();
    void ShowProgress(std::string text);
    void ShowOverlay(bool shown);

    SceneReference _sceneReference;
    Ref<AudioListener> _audioListener;
    Ref<Text> _progressText;
    // Without one there is no intro.
    SceneReference _introSceneReference;
    // Lies behind the intro, so that the logo does not show again when that ends.
    Ref<Image> _brownOverlay;
    CancelSource _cancellationTokenSource;
    bool _loadingMainScene = false;
};

} // namespace bb
