#pragma once

namespace bb {

class Tracked;

// Logs the exception being handled, naming the type whose code was running when one is given.
void LogCurrentException(const Tracked* culprit);

// Runs game code so that an error in it is logged and costs nothing else in the frame.
template <class Call>
void Guarded(const Tracked* culprit, Call&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException(culprit);
    }
}

} // namespace bb
