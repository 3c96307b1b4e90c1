#pragma once

#include <memory>
#include <stdexcept>

namespace bb {

// Ends a task that was cancelled, or that awaited one which was. It is never logged as an unawaited error.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("The operation was cancelled") {}
};

// Lets work see whether its result is still wanted. A default token is never cancelled.
class CancelToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw Cancelled();
        }
    }

private:
    friend class CancelSource;
    std::shared_ptr<const bool> _cancelled;
};

class CancelSource {
public:
    void Cancel() { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

    CancelToken Token() const {
        CancelToken token;
        token._cancelled = _cancelled;
        return token;
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

} // namespace bb
