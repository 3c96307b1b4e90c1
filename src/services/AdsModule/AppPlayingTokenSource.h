#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace bb {

class DestroyNotifyComponent final : public Component {
public:
    Event<> Destroyed;

private:
    void OnDestroy() override { Destroyed(); }
};

// Gives tokens that are cancelled when the application ends. Any use after Dispose throws.
class AppPlayingTokenSource : public Tracked {
public:
    AppPlayingTokenSource();

    CancelToken Token();
    void Cancel();
    void Dispose();

private:
    // Throw the message given when it has been disposed of.
    void Unbind(const char* disposed);
    void ExpectAlive(const char* disposed) const;

    static inline Ref<DestroyNotifyComponent> _tracker;

    std::optional<CancelSource> _source = CancelSource();
    Ref<DestroyNotifyComponent> _comp;
};

} // namespace bb
