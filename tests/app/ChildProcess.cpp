/*
 * Starts a program with its output sent to a file in a temporary folder, and follows it by reading
 * that file and polling the process. HasEnded collects the exit status once and keeps it, so the
 * waiting and stopping methods can be called repeatedly and in any order.
 */
#include "app/ChildProcess.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/Files.h"

namespace bb {

std::string ChildProcess::Built(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(std::vector<std::string> commandLine) {
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> arguments(commandLine.size() + 1);
    std::ranges::transform(commandLine, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, _outputPath.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Comes after the open, so that both streams share one file and one write position and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        // The destructor does not run after this, so Stop never signals an _id that was not set.
        throw std::system_error(error, std::generic_category(), "Cannot start " + commandLine[0]);
    }
}

ChildProcess::~ChildProcess() {
    Stop();
}

std::string ChildProcess::Output() const {
    return Files::Read(_outputPath).value_or("");
}

bool ChildProcess::AwaitOutput(const std::string& text) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(5);
    const auto isThere = [&] { return Output().find(text) != std::string::npos; };
    while (!isThere() && !HasEnded(WNOHANG) && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(20));
    }
    // Looks once more, since the program may have written the text just before it ended.
    return isThere();
}

int ChildProcess::AwaitExit() {
    HasEnded(0);
    return _exitCode.value_or(-1);
}

int ChildProcess::Stop() {
    // Once the process has been waited for, its id may belong to another one and must not be
    // signalled.
    if (!_exitCode) {
        kill(_id, SIGTERM);
    }
    return AwaitExit();
}

bool ChildProcess::HasEnded(int waitOptions) {
    int status = 0;
    // With WNOHANG, waitpid answers 0 while the program runs, which is not _id; with 0 it blocks
    // until the end.
    if (!_exitCode && waitpid(_id, &status, waitOptions) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _exitCode.has_value();
}

} // namespace bb
