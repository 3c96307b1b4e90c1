#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

namespace bb {

// Shows an asset that is loaded on demand, and holds its handle. Only the newest request is ever shown, and the
// previous asset stays until that has loaded.
template <class T>
class AssetHandleBehaviour : public Component {
public:
    // A reference without a valid key clears what is shown.
    void SetReference(const AssetReference<T>& reference) {
        _tokenSource.Cancel();
        if (reference.RuntimeKeyIsValid()) {
            _tokenSource = {};
            LoadAsync(this, reference, _tokenSource.Token());
        } else {
            ReleaseHandle();
            Set(nullptr);
        }
    }

protected:
    virtual void Set(T* result) = 0;

    void OnDestroy() override { ReleaseHandle(); }

private:
    // Has no owner, since it must release its handle also when the component has gone.
    static Task<> LoadAsync(Ref<AssetHandleBehaviour> self, AssetReference<T> reference, CancelToken token) {
        const AssetHandle<T> load = Content::LoadAsset(reference);
        co_await load;
        if (token.IsCancelled()) {
            Log::Error("Loading {}: {}", reference.RuntimeKey(), Cancelled().what());
        }
        if (token.IsCancelled() || !self) {
            load.Release();
            co_return;
        }
        self->ReleaseHandle();
        self->Set(load.Result());
        self->_handle = load;
    }

    void ReleaseHandle() {
        _handle.Release();
        _handle = {};
    }

    AssetHandle<T> _handle;
    CancelSource _tokenSource;
};

} // namespace bb
