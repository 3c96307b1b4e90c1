/*
 * Runs routines on one shared host object, made when first needed, so that code without a
 * component of its own can still wait and then act.
 */
#include "foundation/Utils/CoroutineRunner.h"

namespace bb {

namespace Framework::Utility {
namespace {

// Both parameters are taken by value, so the coroutine keeps them through the wait after the
// caller's are gone.
Routine WaitThenCall(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

CoroutineRunner& CoroutineRunner::LazyInstance() {
    if (!_instance) {
        Object& host = Object::Create("CoroutineRunner");
        host.KeepAcrossScenes();
        _instance = &host.Add<CoroutineRunner>();
    }
    return *_instance;
}

RoutineHandle CoroutineRunner::YieldAnCallback(std::optional<Wait> toYield, std::function<void()> action) {
    // Refused at the call, since an empty function would otherwise throw only once the wait was
    // over.
    if (!action) {
        throw std::invalid_argument("action");
    }
    return StartCoroutineStatic(WaitThenCall(toYield.value_or(NextFrame()), std::move(action)));
}

} // namespace Framework::Utility

} // namespace bb
