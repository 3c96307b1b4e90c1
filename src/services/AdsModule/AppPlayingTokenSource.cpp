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
    ExpectAlive("get token");
    if (!_comp) {
        _source->Cancel();
    }
    return _source->Token();
}

void AppPlayingTokenSource::Cancel() {
    Unbind("cancel");
    _source->Cancel();
}

void AppPlayingTokenSource::Dispose() {
    Unbind("dispose");
    _source.reset();
}

void AppPlayingTokenSource::Unbind(const std::string& operation) {
    ExpectAlive(operation);
    if (_comp) {
        std::exchange(_comp, nullptr)->Destroyed.Remove(this);
    }
}

void AppPlayingTokenSource::ExpectAlive(const std::string& operation) const {
    if (!_source) {
        throw std::logic_error("Cannot " + operation + " because object was already disposed!");
    }
}

} // namespace bb
