#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace bb {

// Threads beside the main one, for work that touches nothing shared (decoding a picture from its bytes). They start
// with the first piece of work and end with the program.
class Workers {
public:
    template <typename Work>
    static std::future<std::invoke_result_t<Work>> Run(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

    // How many work side by side.
    static int Count();

private:
    static void Queue(std::function<void()> work);
};

} // namespace bb
