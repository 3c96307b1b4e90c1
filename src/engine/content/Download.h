#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/ContentLocation.h"

namespace bb {

// One HTTP GET into memory. It moves only while it is polled; destroying it abandons it.
class Download {
public:
    // Fails when the answer is longer than `maxBytes`, or when nothing arrives for `stallSeconds`.
    Download(const std::string& url, std::int64_t maxBytes, double stallSeconds);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Takes what has arrived, waiting for a few milliseconds at most.
    OperationStatus Poll();

    std::string& Body() { return _body; }
    const std::string& Error() const { return _error; }

private:
    struct Connection;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* download);
    OperationStatus Fail(const std::string& reason);

    std::string _url;
    std::int64_t _maxBytes;
    double _stallSeconds;
    std::unique_ptr<Connection> _connection;
    OperationStatus _status = OperationStatus::None;
    std::string _body;
    std::string _error;
};

} // namespace bb
