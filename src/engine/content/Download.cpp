#include "engine/content/Download.h"

#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

namespace bb {
namespace {

// A server runs on the wall clock, whatever clock the game runs on.
using WallClock = std::chrono::steady_clock;

constexpr int POLL_MILLISECONDS = 4;
constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

} // namespace

struct Download::Connection {
    CURLM* Multi = curl_multi_init();
    CURL* Easy = curl_easy_init();
    WallClock::time_point LastProgress = WallClock::now();
};

Download::Download(const std::string& url, std::int64_t maxBytes, double stallSeconds)
    : _url(url), _maxBytes(maxBytes), _stallSeconds(stallSeconds), _connection(std::make_unique<Connection>()) {
    CURL* easy = _connection->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(_connection->Multi, easy);
}

Download::~Download() {
    curl_multi_remove_handle(_connection->Multi, _connection->Easy);
    curl_easy_cleanup(_connection->Easy);
    curl_multi_cleanup(_connection->Multi);
}

OperationStatus Download::Poll() {
    if (_status != OperationStatus::None) {
        return _status;
    }
    int count = 0;
    curl_multi_poll(_connection->Multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    curl_multi_perform(_connection->Multi, &count);
    if (const CURLMsg* end = curl_multi_info_read(_connection->Multi, &count)) {
        if (end->data.result == CURLE_OK) {
            _status = OperationStatus::Succeeded;
            return _status;
        }
        const bool tooLong = end->data.result == CURLE_WRITE_ERROR;
        return Fail(tooLong ? "the answer is too long" : curl_easy_strerror(end->data.result));
    }
    if (std::chrono::duration<double>(WallClock::now() - _connection->LastProgress).count() > _stallSeconds) {
        return Fail("the connection stalled");
    }
    return _status;
}

std::size_t Download::Receive(char* bytes, std::size_t, std::size_t count, void* download) {
    auto& self = *static_cast<Download*>(download);
    if (static_cast<std::int64_t>(self._body.size() + count) > self._maxBytes) {
        return 0;
    }
    self._body.append(bytes, count);
    self._connection->LastProgress = WallClock::now();
    return count;
}

OperationStatus Download::Fail(const std::string& reason) {
    _error = fmt::format("cannot download {}: {}", _url.substr(_url.rfind('/') + 1), reason);
    _status = OperationStatus::Failed;
    return _status;
}

} // namespace bb
