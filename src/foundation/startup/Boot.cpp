/*
 * Brings the game from its first scene to the intro or the main scene. Init runs the steps in
 * order: server check, translations, user interface resources, main scene download, then the intro
 * if one is set. A step that answers false ends the chain, and its popup gets a callback that runs
 * Init again from the top. The main scene is downloaded before the intro plays, and this scene
 * stays loaded meanwhile, because the end of the intro calls LoadMainScene here. That call finally
 * unloads this scene, and the component with it.
 */
#include "foundation/startup/Boot.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localisation/LocalisationManager.h"
#include "foundation/Utils/AddresableResources.h"
#include "foundation/Utils/AddressablesUtils.h"
#include "foundation/Utils/FancyLogger.h"
#include "services/analytics/AnalyticsInterface.h"

namespace bb {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

} // namespace

void Boot::Describe(Type<Boot>& type) {
    type.Field("_sceneReference", &Boot::_sceneReference, Required)
        .Field("_audioListener", &Boot::_audioListener)
        .Field("_progressText", &Boot::_progressText)
        .Field("_introSceneReference", &Boot::_introSceneReference)
        .Field("_brownOverlay", &Boot::_brownOverlay)
        .Action("LoadMainScene", &Boot::LoadMainScene);
}

Task<> Boot::Init() {
    Application::SetVerticalSync(false);
    Application::SetTargetFrameRate(FRAMES_PER_SECOND);
    // Init also runs on every retry, so the overlay is put back to hidden each time.
    ShowOverlay(false);
    // The translations are not looked up when the server check fails, so one failure asks for one
    // popup.
    if (!co_await CheckServer() || !co_await DownloadTranslations()) {
        co_return;
    }
    co_await LocalisationManager::Instance->InitializeFallbackAsync();
    co_await LocalisationManager::Instance->RetryFailedLanguageAsync();
    if (!co_await InitializeResources(&AddresableResources::GetForFolder(UI_RESOURCES.FolderName), "user interface")) {
        // InitializeResources only logs its failures, unlike the other steps, so the popup is
        // raised here.
        AddressablesUtils::IsDoneWithPopup(OperationStatus::Failed, AddressablesUtils::ADDRESSABLE_IS_DONE_TITLE,
                                           AddressablesUtils::ADDRESSABLE_IS_DONE_TEXT,
                                           AddressablesUtils::RetryButton(Retry()));
        co_return;
    }
    if (!co_await Download(Content::DownloadDependencies({_sceneReference.RuntimeKey()}),
                           "Downloading main scene {0}%")) {
        co_return;
    }
    // Without a valid intro key the main scene loads directly. If the intro's download fails,
    // neither scene loads and the popup offers the retry.
    if (!_introSceneReference.RuntimeKeyIsValid()) {
        LoadMainScene();
    } else if (co_await Download(Content::DownloadDependencies({_introSceneReference.RuntimeKey()}),
                                 "Downloading intro scene {0}%")) {
        LoadIntroScene();
    }
}

Task<bool> Boot::CheckServer() {
    const ContentHandle check = Content::CheckForCatalogUpdates();
    ShowProgress("Checking for content updates.");
    co_await check;
    const bool answered = AddressablesUtils::IsDoneWithPopup(
        check, "Server Unavailable", "Our server currently is not available.\nPlease retry later.", Retry());
    // The handle is released only after the popup check has read its outcome.
    check.Release();
    co_return answered;
}

Task<bool> Boot::DownloadTranslations() {
    const LocationsHandle lookup = Content::LoadResourceLocations(LocalisationManager::GetAddressableLabels());
    co_await AddressablesUtils::WaitForDownloadAsync(lookup);
    const bool found = AddressablesUtils::IsDoneWithPopup(lookup, Retry());
    // Copied out before the release, so that the download below does not depend on the lookup's
    // handle.
    const std::vector<ContentLocation> locations = lookup.Result();
    lookup.Release();
    co_return found&& co_await Download(Content::DownloadDependencies(locations), "Downloading Translations {0}%");
}

Task<bool> Boot::Download(ContentHandle download, fmt::format_string<int> progress) {
    const auto showPercentage = [self = Ref(this), progress](int percentage) {
        if (self) {
            // The format was checked against an int when the caller was compiled; here it is no
            // longer a constant, so it has to go through fmt::runtime. A percentage of 40 turns
            // "Downloading main scene {0}%" into "Downloading main scene 40%".
            self->ShowProgress(fmt::format(fmt::runtime(fmt::string_view(progress)), percentage));
        }
    };
    co_await AddressablesUtils::WaitForDownloadAsync(download, showPercentage);
    const bool succeeded = AddressablesUtils::IsDoneWithPopup(download, Retry());
    download.Release();
    co_return succeeded;
}

Task<bool> Boot::InitializeResources(AddresableResources* folder, std::string userVisibleName) {
    // The callback holds a Ref and tests it, since a status may arrive after this component is
    // gone. The name is captured by value for the same reason.
    const auto showStatus = [self = Ref(this), userVisibleName](DownloadStatus status) {
        if (self) {
            self->ShowProgress(
                fmt::format("Download {0} {1}%", userVisibleName, AddressablesUtils::Percentage(status)));
        }
    };
    // OnDestroy cancels the source of this token, so both waits below are told when the component
    // goes away.
    const CancelToken token = _cancellationTokenSource.Token();
    if (co_await folder->DownloadAsync(showStatus, token) != OperationStatus::Succeeded) {
        FancyLogger::LogAddressables("Failed to download dependencies!", true);
        co_return false;
    }
    ShowProgress("Obtaining " + userVisibleName + " paths...");
    if (co_await folder->Initialize(token) != OperationStatus::Succeeded) {
        FancyLogger::LogAddressables("Failed to initialize!", true);
        co_return false;
    }
    co_return true;
}

Task<> Boot::LoadIntroScene() {
    ShowProgress("Loading intro scene.");
    const SceneHandle load = Content::LoadScene(_introSceneReference.RuntimeKey());
    co_await AddressablesUtils::WaitForDownloadAsync(load);
    if (load.Succeeded()) {
        ShowOverlay(true);
        FancyLogger::LogAddressables(fmt::format("Loaded intro scene <<{}>>", _introSceneReference.RuntimeKey()));
        co_return;
    }
    // A failed intro is no reason to stop: it is logged without a popup and the main scene follows
    // at once.
    FancyLogger::LogAddressables("Skipping the intro: " + load.Error(), true);
    LoadMainScene();
}

Task<> Boot::LoadMainScene() {
    if (_loadingMainScene) {
        co_return;
    }
    // Set before the first wait, so that a call arriving during the load finds it. A failure
    // clears it, or the retry would return without loading; success leaves it set, as this scene
    // is about to be unloaded.
    _loadingMainScene = true;
    ShowProgress("Loading main scene.");
    // What the main scene makes as it wakes must not go down with this one.
    Scenes::SetActive(Scenes::Persistent());
    const std::string name = _sceneReference.RuntimeKey();
    const SceneHandle load = Content::LoadScene(name);
    co_await AddressablesUtils::WaitForDownloadAsync(load);
    if (!AddressablesUtils::IsDoneWithPopup(load, Retry())) {
        _loadingMainScene = false;
        co_return;
    }
    // The main scene takes over from the persistent one as the active scene before this scene
    // goes.
    Scenes::SetActive(*load.Result());
    if (_audioListener) {
        _audioListener->DestroyComponent();
    }
    Scenes::Unload(*GetObject().GetScene());
    AnalyticsInterface::SendEvent("GameStarted");
    FancyLogger::LogAddressables(fmt::format("Loaded main scene <<{}>>", name));
}

std::function<void()> Boot::Retry() {
    // The popup can outlive this component, so the callback does nothing once the Ref is empty.
    return [self = Ref(this)] {
        if (self) {
            self->Init();
        }
    };
}

void Boot::ShowProgress(std::string text) {
    if (_progressText) {
        _progressText->SetText(std::move(text));
    }
}

void Boot::ShowOverlay(bool shown) {
    if (_brownOverlay) {
        _brownOverlay->GetObject().SetActive(shown);
    }
}

} // namespace bb
