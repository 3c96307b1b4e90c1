#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>

namespace bb {
namespace {

// The graphics driver draws on threads of its own.
constexpr unsigned MOST_THREADS = 8;

// What the workers make is mostly freed on the main thread, and an allocator's arena for each thread would keep its
// share of that memory from the rest of the program. The allocator reads this when a second thread first allocates,
// so it is set before the program starts.
const bool ONE_ARENA = mallopt(M_ARENA_MAX, 1) == 1;

class Pool {
public:
    Pool() {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1U, 1U, MOST_THREADS);
        for (unsigned i = 0; i < count; ++i) {
            _threads.emplace_back([this] { Serve(); });
        }
    }

    ~Pool() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _ready.notify_all();
        for (std::thread& thread : _threads) {
            thread.join();
        }
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Queue(std::function<void()> work) {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(work));
        }
        _ready.notify_one();
    }

    int Count() const { return static_cast<int>(_threads.size()); }

private:
    void Serve() {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(_mutex);
                _ready.wait(lock, [this] { return _stopping || !_waiting.empty(); });
                if (_waiting.empty()) {
                    return;
                }
                work = std::move(_waiting.front());
                _waiting.pop_front();
            }
            work();
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::function<void()>> _waiting;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

Pool& Shared() {
    static Pool pool;
    return pool;
}

} // namespace

int Workers::Count() {
    return Shared().Count();
}

void Workers::Queue(std::function<void()> work) {
    Shared().Queue(std::move(work));
}

} // namespace bb
