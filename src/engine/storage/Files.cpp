#include "engine/storage/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace bb {
namespace {

constexpr mode_t FILE_MODE = 0644;
// Beside the file that a write replaces: what is written goes there first.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr size_t READ_CHUNK = 1 << 16;

// An open file that closes itself.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

    bool Close() {
        const bool closed = _number < 0 || close(_number) == 0;
        _number = -1;
        return closed;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_number, bytes.data(), bytes.size());
            if (written >= 0) {
                bytes.remove_prefix(static_cast<size_t>(written));
            } else if (errno != EINTR) {
                return false;
            }
        }
        return true;
    }

private:
    int _number;
};

// On the thread that writes for WriteSoon, where failures wait to be logged by the thread that asked: the log is
// not for two threads at once.
thread_local std::vector<std::string>* heldFailures = nullptr;

// Logs why the last system call failed; always false, so that it can be returned.
bool Fail(std::string_view action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    if (heldFailures) {
        heldFailures->push_back(fmt::format("Cannot {} {}: {}", action, path, reason));
    } else {
        Log::Error("Cannot {} {}: {}", action, path, reason);
    }
    return false;
}

// The writes asked of WriteSoon. Never destroyed, as one may be asked for while the program ends; what is left is
// written when it exits.
class WriteQueue {
public:
    static WriteQueue& Shared() {
        static WriteQueue* const queue = [] {
            auto* made = new WriteQueue();
            std::atexit([] { Shared().Close(); });
            return made;
        }();
        return *queue;
    }

    // False once the queue is closed, when the caller must write for itself.
    bool Add(std::string path, std::string bytes) {
        const std::scoped_lock lock(_mutex);
        if (_closed) {
            return false;
        }
        if (!_thread.joinable()) {
            _thread = std::thread([this] { Run(); });
        }
        _writes.emplace_back(std::move(path), std::move(bytes));
        _unfinished.fetch_add(1);
        _changed.notify_all();
        return true;
    }

    // Until every write asked for is done, or only those of the given file.
    void Wait(const std::string* path = nullptr) {
        if (_unfinished.load() == 0) {
            return;
        }
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] {
            return path ? _writing != *path && std::ranges::find(_writes, *path, &Write::first) == _writes.end()
                        : _unfinished.load() == 0;
        });
    }

    std::vector<std::string> TakeFailures() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_failures, {});
    }

private:
    WriteQueue() = default;

    void Run() {
        std::vector<std::string> failures;
        heldFailures = &failures;
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _closed || !_writes.empty(); });
            if (_writes.empty()) {
                return;
            }
            const auto [path, bytes] = std::move(_writes.front());
            _writes.pop_front();
            _writing = path;
            lock.unlock();
            (void)Files::Write(path, bytes);
            lock.lock();
            _writing.clear();
            std::ranges::move(failures, std::back_inserter(_failures));
            failures.clear();
            _unfinished.fetch_sub(1);
            _changed.notify_all();
        }
    }

    void Close() {
        {
            const std::scoped_lock lock(_mutex);
            _closed = true;
            _changed.notify_all();
        }
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    using Write = std::pair<std::string, std::string>;
    std::deque<Write> _writes;
    // The file being written, taken from the front of the line.
    std::string _writing;
    std::vector<std::string> _failures;
    // Asked for and not yet done; read without the lock by those that only wait when there are some.
    std::atomic<int> _unfinished{0};
    std::thread _thread;
    bool _closed = false;
};

void LogFailedWrites() {
    for (const std::string& failure : WriteQueue::Shared().TakeFailures()) {
        Log::Error("{}", failure);
    }
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

bool CreateFolderFor(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(FolderOf(path), error);
    errno = error.value();
    return !error || Fail("create the folder of", path);
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder, which is no failure.
bool SyncFolderOf(const std::string& path) {
    const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
    return (folder && (fsync(folder.Number()) == 0 || errno == EINVAL)) || Fail("sync the folder of", path);
}

} // namespace

void Files::WriteSoon(std::string path, std::string bytes) {
    LogFailedWrites();
    if (!WriteQueue::Shared().Add(path, bytes)) {
        (void)Write(path, bytes);
    }
}

void Files::FinishWrites() {
    WriteQueue::Shared().Wait();
    LogFailedWrites();
}

bool Files::Exists(const std::string& path) {
    WriteQueue::Shared().Wait(&path);
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t limit) {
    WriteQueue::Shared().Wait(&path);
    // Not blocking, so that a pipe in a file's place cannot keep the caller waiting for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file) {
        if (errno != ENOENT) {
            Fail("read", path);
        }
        return std::nullopt;
    }
    // Read straight into a string of the file's size, which it only outgrows if the file grows meanwhile. A byte
    // past the limit is enough to tell that the file is past it.
    struct stat status{};
    const std::size_t expected = fstat(file.Number(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    const std::size_t most = limit == UNLIMITED ? limit : limit + 1;
    std::string bytes(std::min(expected + 1, most), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == most) {
            Log::Error("Cannot read {}: it holds more than {} bytes.", path, limit);
            return std::nullopt;
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min(bytes.size() + READ_CHUNK, most));
        }
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            Fail("read", path);
            return std::nullopt;
        }
    }
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    // A write asked for earlier must not land over this one; the queue's own thread is what that waits for.
    if (!heldFailures) {
        WriteQueue::Shared().Wait(&path);
    }
    if (!CreateFolderFor(path)) {
        return false;
    }
    // One fixed name, so that what a crash leaves behind is used up by the next write.
    const std::string temporary = path + std::string(TEMPORARY_SUFFIX);
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = file && file.WriteAll(bytes) && fsync(file.Number()) == 0 && file.Close();
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        Fail("write", path);
        unlink(temporary.c_str());
        return false;
    }
    return SyncFolderOf(path);
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    WriteQueue::Shared().Wait(&path);
    if (!CreateFolderFor(path)) {
        return false;
    }
    // Not blocking, so that a pipe in the file's place without a reader fails rather than waits.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    if (!file) {
        return Fail("append to", path);
    }
    const off_t sizeBefore = lseek(file.Number(), 0, SEEK_END);
    if (file.WriteAll(bytes)) {
        return true;
    }
    Fail("append to", path);
    if (ftruncate(file.Number(), sizeBefore) != 0) {
        Fail("restore", path);
    }
    return false;
}

bool Files::Remove(const std::string& path) {
    WriteQueue::Shared().Wait(&path);
    return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path);
}

void Files::RemoveUnfinishedWrites(const std::string& folder) {
    FinishWrites();
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::string path = entry->path().string();
        if (path.ends_with(TEMPORARY_SUFFIX) && !entry->is_directory(error) && Remove(path)) {
            Log::Info("Removed {}, left by a write that never finished.", path);
        }
    }
}

bool Files::KeepDamagedCopy(const std::string& path) {
    const std::string copy = path + ".damaged";
    if (const std::optional<std::string> bytes = Read(path, DataFolder::LARGEST_FILE)) {
        return Write(copy, *bytes);
    }
    // What cannot be read cannot be copied, but it can still be moved out of harm's way.
    return std::rename(path.c_str(), copy.c_str()) == 0 || Fail("set aside", path);
}

} // namespace bb
