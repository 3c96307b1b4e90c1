#pragma once

#include <memory>
#include <string>

namespace bb {

// A real web server on the loopback interface that serves a folder, and can be made to misbehave.
class ContentServer {
public:
    enum class Fault { None, Missing, ServerError, Truncated, Altered, TooLong, Dropped, Stalled };

    explicit ContentServer(std::string folder);
    ~ContentServer();

    std::string Url() const;
    // While it is down, connections are refused. It comes back at the same address.
    void GoDown();
    void ComeBack();
    // Spoils every answer whose path holds the text.
    void Spoil(std::string pathPart, Fault fault);
    int Requests(const std::string& pathPart) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace bb
