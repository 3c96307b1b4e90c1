#pragma once

#include "engine/scene/Component.h"

namespace bb {

class LevelInfo;
class PopupMessage;

// The view before a level that needs the network: it complains while there is none.
class ViewLobby final : public Component {
public:
    static void Describe(Type<ViewLobby>& type);

    void StartLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckInternetReachability();

    Ref<LevelInfo> _multiplayerLevel;
    Ref<PopupMessage> _popupNoInternet;
};

} // namespace bb
