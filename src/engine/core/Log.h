#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace bb {

enum class LogLevel { Info, Warning, Error };

// The log goes to standard error. Its markup becomes colour on a terminal and stays as written elsewhere.
class Log {
public:
    static inline Event<LogLevel, const std::string&> OnLine;

    static void Write(LogLevel level, const std::string& line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // The line with its colour and bold tags turned into terminal escapes.
    static std::string ForTerminal(std::string_view line);
};

} // namespace bb
