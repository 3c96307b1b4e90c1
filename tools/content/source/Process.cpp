/*
 * Runs a child program and gathers what it prints into one string. RunProgram joins the child's
 * output and error streams in a single pipe, ReadToEnd drains it until the last writer closes it,
 * and WaitForSuccess then collects the exit status. A child that fills the pipe stops until
 * someone reads, so waiting before reading could hang both sides.
 */
#include "Process.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bb {

namespace {

std::string ReadToEnd(int descriptor) {
    std::string text;
    std::array<char, 4096> chunk{};
    while (true) {
        // A read interrupted by a signal (EINTR) is tried again; another error ends the text just
        // as the end of the pipe does.
        const ssize_t count = read(descriptor, chunk.data(), chunk.size());
        if (count > 0) {
            text.append(chunk.data(), static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

bool WaitForSuccess(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::string RunProgram(std::vector<std::string> commandLine) {
    std::vector<char*> arguments;
    arguments.reserve(commandLine.size() + 1);
    for (std::string& argument : commandLine) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // O_CLOEXEC keeps children started meanwhile by other threads from inheriting the write end,
    // which would hold the pipe open. The dup2 copies made for this child do not carry the flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "could not run " + commandLine.front());
    }
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading, or ReadToEnd would never see the end
    // of the pipe.
    close(writeEnd);

    std::string output = ReadToEnd(readEnd);
    close(readEnd);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "could not run " + commandLine.front());
    }
    if (!WaitForSuccess(child)) {
        throw std::runtime_error(commandLine.front() + " failed: " + output.substr(0, output.find('\n')));
    }
    return output;
}

} // namespace bb
