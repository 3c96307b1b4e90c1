#include "engine/content/Download.h"

#include <chrono>
#include <optional>
#include <string>
#include <type_traits>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace bb {
namespace {

// A server runs on the wall clock, whatever clock the game runs on.
using WallClock = std::chrono::steady_clock;

constexpr int POLL_MILLISECONDS = 4;
constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";
constexpr const char* CURL_LIBRARY = "libcurl.so.4";

// The transfer library is loaded with the first download rather than with the game: most runs download nothing, and
// it brings twenty libraries of its own, some 4 MiB of memory that would be held for the whole run.
struct Curl {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) SetOption = nullptr;
    decltype(&curl_multi_add_handle) AddHandle = nullptr;
    decltype(&curl_multi_remove_handle) RemoveHandle = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_perform) Perform = nullptr;
    decltype(&curl_multi_info_read) InfoRead = nullptr;
    decltype(&curl_easy_strerror) ErrorText = nullptr;
};

// The library, or why it could not be loaded.
struct LoadedCurl {
    std::optional<Curl> Functions;
    std::string Error;
};

LoadedCurl LoadCurl() {
    void* library = dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return {std::nullopt, fmt::format("{} cannot be loaded ({})", CURL_LIBRARY, dlerror())};
    }
    Curl curl;
    const char* missing = nullptr;
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (!function && !missing) {
            missing = name;
        }
    };
    find(curl.GlobalInit, "curl_global_init");
    find(curl.MultiInit, "curl_multi_init");
    find(curl.EasyInit, "curl_easy_init");
    find(curl.SetOption, "curl_easy_setopt");
    find(curl.AddHandle, "curl_multi_add_handle");
    find(curl.RemoveHandle, "curl_multi_remove_handle");
    find(curl.EasyCleanup, "curl_easy_cleanup");
    find(curl.MultiCleanup, "curl_multi_cleanup");
    find(curl.MultiPoll, "curl_multi_poll");
    find(curl.Perform, "curl_multi_perform");
    find(curl.InfoRead, "curl_multi_info_read");
    find(curl.ErrorText, "curl_easy_strerror");
    if (missing) {
        dlclose(library);
        return {std::nullopt, fmt::format("{} has no {}", CURL_LIBRARY, missing)};
    }
    if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return {std::nullopt, fmt::format("{} cannot be started", CURL_LIBRARY)};
    }
    // It stays loaded: its global state cannot be cleaned up while another download may start.
    return {curl, ""};
}

const LoadedCurl& TheCurl() {
    static const LoadedCurl loaded = LoadCurl();
    return loaded;
}

} // namespace

struct Download::Connection {
    const Curl* Library = nullptr;
    CURLM* Multi = nullptr;
    CURL* Easy = nullptr;
    WallClock::time_point LastProgress = WallClock::now();
};

Download::Download(const std::string& url, std::int64_t maxBytes, double stallSeconds)
    : _url(url), _maxBytes(maxBytes), _stallSeconds(stallSeconds), _connection(std::make_unique<Connection>()) {
    const LoadedCurl& loaded = TheCurl();
    if (!loaded.Functions) {
        Fail(loaded.Error);
        return;
    }
    const Curl& curl = *loaded.Functions;
    _connection->Library = &curl;
    _connection->Multi = curl.MultiInit();
    _connection->Easy = curl.EasyInit();
    CURL* easy = _connection->Easy;
    curl.SetOption(easy, CURLOPT_URL, url.c_str());
    curl.SetOption(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl.SetOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl.SetOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.SetOption(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl.SetOption(easy, CURLOPT_FAILONERROR, 1L);
    curl.SetOption(easy, CURLOPT_NOSIGNAL, 1L);
    curl.SetOption(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    curl.SetOption(easy, CURLOPT_WRITEDATA, this);
    curl.AddHandle(_connection->Multi, easy);
}

Download::~Download() {
    if (const Curl* curl = _connection->Library) {
        curl->RemoveHandle(_connection->Multi, _connection->Easy);
        curl->EasyCleanup(_connection->Easy);
        curl->MultiCleanup(_connection->Multi);
    }
}

OperationStatus Download::Poll() {
    if (_status != OperationStatus::None) {
        return _status;
    }
    const Curl& curl = *_connection->Library;
    int count = 0;
    curl.MultiPoll(_connection->Multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
    curl.Perform(_connection->Multi, &count);
    if (const CURLMsg* end = curl.InfoRead(_connection->Multi, &count)) {
        if (end->data.result == CURLE_OK) {
            _status = OperationStatus::Succeeded;
            return _status;
        }
        const bool tooLong = end->data.result == CURLE_WRITE_ERROR;
        return Fail(tooLong ? "the answer is too long" : curl.ErrorText(end->data.result));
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
