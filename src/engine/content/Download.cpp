#include "engine/content/Download.h"

#include <chrono>
#include <optional>
#include <string>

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
class Curl {
    // Before the functions, which are found in it as they are initialised.
    void* _library;
    const char* _missing = nullptr;

public:
    explicit Curl(void* library) : _library(library) {}

    // The first function that the library lacks, if any.
    const char* Missing() const { return _missing; }

    // Only the types of the library's functions are taken from its header: naming a function itself would link it.
    const decltype(&curl_global_init) GlobalInit = Find<decltype(&curl_global_init)>("curl_global_init");
    const decltype(&curl_multi_init) MultiInit = Find<decltype(&curl_multi_init)>("curl_multi_init");
    const decltype(&curl_easy_init) EasyInit = Find<decltype(&curl_easy_init)>("curl_easy_init");
    const decltype(&curl_easy_setopt) SetOption = Find<decltype(&curl_easy_setopt)>("curl_easy_setopt");
    const decltype(&curl_multi_add_handle) AddHandle = Find<decltype(&curl_multi_add_handle)>("curl_multi_add_handle");
    const decltype(&curl_multi_remove_handle) RemoveHandle =
        Find<decltype(&curl_multi_remove_handle)>("curl_multi_remove_handle");
    const decltype(&curl_easy_cleanup) EasyCleanup = Find<decltype(&curl_easy_cleanup)>("curl_easy_cleanup");
    const decltype(&curl_multi_cleanup) MultiCleanup = Find<decltype(&curl_multi_cleanup)>("curl_multi_cleanup");
    const decltype(&curl_multi_poll) MultiPoll = Find<decltype(&curl_multi_poll)>("curl_multi_poll");
    const decltype(&curl_multi_perform) Perform = Find<decltype(&curl_multi_perform)>("curl_multi_perform");
    const decltype(&curl_multi_info_read) InfoRead = Find<decltype(&curl_multi_info_read)>("curl_multi_info_read");
    const decltype(&curl_easy_strerror) ErrorText = Find<decltype(&curl_easy_strerror)>("curl_easy_strerror");

private:
    template <typename Function>
    Function Find(const char* name) {
        const auto function = reinterpret_cast<Function>(dlsym(_library, name));
        if (!function && !_missing) {
            _missing = name;
        }
        return function;
    }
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
    const Curl curl(library);
    if (curl.Missing()) {
        const std::string error = fmt::format("{} has no {}", CURL_LIBRARY, curl.Missing());
        dlclose(library);
        return {std::nullopt, error};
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
