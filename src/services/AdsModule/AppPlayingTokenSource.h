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
    void Unbind(const std::string& operation);
    void ExpectAlive(const std::string& operation) const;

    static inline Ref<DestroyNotifyComponent> _tracker;

    std::optional<CancelSource> _source = CancelSource();
    Ref<DestroyNotifyComponent> _comp;
};

} // namespace bb
