/*
 * Ties a cancel source to the destruction of one persistent component, which all instances share.
 * Cancel and Dispose both unsubscribe first. Dispose also empties _source, and that is what makes
 * later calls throw.
 */
#include "services/AdsModule/AppPlayingTokenSource.h"

#include "services/AdsModule/PersistentHost.h"

namespace bb {

AppPlayingTokenSource::AppPlayingTokenSource() {
    if (!_tracker) {
        _tracker = &AddPersistent<DestroyNotifyComponent>("TrackAppRunning");
    }
    _comp = _tracker;
    _comp->Destroyed.Add(this, &AppPlayingTokenSource::Cancel);
}

CancelToken AppPlayingTokenSource::Token() {
    ExpectAlive("Cannot get token because object was already disposed!");
    // With no component left, nothing could raise the cancellation later, so the token is handed
    // out already cancelled.
    if (!_comp) {
        _source->Cancel();
    }
    return _source->Token();
}

void AppPlayingTokenSource::Cancel() {
    Unbind("Cannot cancel because object was already disposed!");
    _source->Cancel();
}

void AppPlayingTokenSource::Dispose() {
    Unbind("Cannot dispose because object was already disposed!");
    _source.reset();
}

void AppPlayingTokenSource::Unbind(const char* disposed) {
    ExpectAlive(disposed);
    if (_comp) {
        // The field is cleared as well, so Dispose after Cancel does not unsubscribe twice.
        std::exchange(_comp, nullptr)->Destroyed.Remove(this);
    }
}

void AppPlayingTokenSource::ExpectAlive(const char* disposed) const {
    if (!_source) {
        throw std::logic_error(disposed);
    }
}

} // namespace bb
