/*
 * Serves files over HTTP from a thread of its own and spoils chosen answers on request. The test's
 * thread sets the fault and counts requests while the server's threads answer, so the fault, the
 * path it applies to and the request log are shared under one mutex. ComeBack starts a fresh
 * server object on the port first given, and GoDown has to release stalled answers before it can
 * join the listener.
 */
#include "support/ContentServer.h"

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/storage/Files.h"

namespace bb {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr const char* BINARY = "application/octet-stream";
constexpr int NOT_FOUND = 404;
constexpr int UNAVAILABLE = 503;

} // namespace

struct ContentServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(Mutex);
        // Logged before the fault is chosen, so Requests counts failed answers too.
        Paths.push_back(request.path);
        const Fault fault = request.path.find(SpoiltPart) == std::string::npos ? Fault::None : Spoiling;
        std::optional<std::string> body = Files::Read(Folder + request.path);
        if (!body || fault == Fault::Missing || fault == Fault::ServerError) {
            response.status = fault == Fault::ServerError ? UNAVAILABLE : NOT_FOUND;
            return;
        }
        if (fault == Fault::Dropped || fault == Fault::Stalled) {
            SendHalf(*body, response);
            return;
        }
        // These three change the body before its length is set, so the answer is well formed as
        // HTTP and only its content is wrong: 100 bytes become 99, stay 100 with one bit flipped,
        // or become 104.
        if (fault == Fault::Truncated) {
            body->pop_back();
        } else if (fault == Fault::Altered) {
            body->front() ^= 1;
        } else if (fault == Fault::TooLong) {
            body->append("more");
        }
        response.set_content(*body, BINARY);
    }

    void SendHalf(const std::string& body, httplib::Response& response) {
        // The full size is announced but half is sent; returning false then makes httplib cut the
        // connection. The provider runs after Answer has returned and let go of the mutex, so it
        // can be locked again here.
        response.set_content_provider(body.size(), BINARY, [this, body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            std::unique_lock lock(Mutex);
            // Dropped passes at once; Stalled holds the connection open until Spoil sets another
            // fault.
            Changed.wait(lock, [this] { return Spoiling != Fault::Stalled; });
            return false;
        });
    }

    std::string Folder;
    int Port = 0;
    std::optional<httplib::Server> Server;
    std::thread Listener;
    std::mutex Mutex;
    std::condition_variable Changed;
    std::string SpoiltPart;
    Fault Spoiling = Fault::None;
    std::vector<std::string> Paths;
};

ContentServer::ContentServer(std::string folder) : _state(std::make_unique<State>()) {
    // Writing to a connection that the client has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    _state->Folder = std::move(folder);
    ComeBack();
}

ContentServer::~ContentServer() {
    GoDown();
}

std::string ContentServer::Url() const {
    return std::string("http://") + HOST + ":" + std::to_string(_state->Port);
}

void ContentServer::GoDown() {
    if (_state->Server) {
        // Wakes stalled answers, which would otherwise keep the join below from returning.
        Spoil("", Fault::None);
        _state->Server->stop();
        _state->Listener.join();
        _state->Server.reset();
    }
}

void ContentServer::ComeBack() {
    httplib::Server& server = _state->Server.emplace();
    server.Get(".*", [this](const auto& request, auto& response) { _state->Answer(request, response); });
    if (_state->Port == 0) {
        // The system picks a free port the first time; later starts reuse it so that Url stays
        // true.
        _state->Port = server.bind_to_any_port(HOST);
    } else if (!server.bind_to_port(HOST, _state->Port)) {
        // Without this, GoDown would try to join a listener that was never started.
        _state->Server.reset();
        throw std::runtime_error("The server's port has been taken");
    }
    _state->Listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that is stopped before it runs would never end.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

void ContentServer::Spoil(std::string pathPart, Fault fault) {
    const std::scoped_lock lock(_state->Mutex);
    _state->SpoiltPart = std::move(pathPart);
    _state->Spoiling = fault;
    _state->Changed.notify_all();
}

int ContentServer::Requests(const std::string& pathPart) const {
    const std::scoped_lock lock(_state->Mutex);
    const auto holdsPart = [&](const std::string& path) { return path.find(pathPart) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_state->Paths, holdsPart));
}

} // namespace bb
