#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/storage/TemporaryFolder.h"

namespace bb {

// A program that runs beside a test, with its standard output and error kept together. It does not outlive this object.
class ChildProcess {
public:
    // The path of one of our own executables.
    static std::string Built(const std::string& name);

    explicit ChildProcess(std::vector<std::string> commandLine);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    std::string Output() const;
    // False when the program ends, or takes minutes, without writing the text.
    bool AwaitOutput(const std::string& text);
    // Its exit code, or -1 when a signal ended it.
    int AwaitExit();
    // Asks it to end, as closing its window would, and answers its exit code.
    int Stop();

private:
    bool HasEnded(int waitOptions);

    TemporaryFolder _folder;
    std::string _outputPath = _folder.Path() + "/output";
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace bb
