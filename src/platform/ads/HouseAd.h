#pragma once

#include "engine/scene/Component.h"

namespace bb {

class Text;

// The game's own full-screen advertisement: a picture, a countdown and a close button.
class HouseAd final : public Component {
public:
    static void Describe(Type<HouseAd>& type);

    // Shows one until it is closed, by the player or by itself, and answers whether its countdown ran out.
    static Task<bool> Show();

    void Close() { _closed = true; }

private:
    Task<bool> Run();

    Ref<Text> _countdown;
    float _seconds = 3;
    // How long it stays after the countdown.
    float _linger = 1;
    DesignerEvent _onWatched;
    bool _closed = false;
};

} // namespace bb
