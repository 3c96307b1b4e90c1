#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace bb {
namespace {

constexpr mode_t FILE_MODE = 0644;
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

// Logs why the last system call failed; always false, so that it can be returned.
bool Fail(std::string_view action, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    Log::Error("Cannot {} {}: {}", action, path, reason);
    return false;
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

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file) {
        if (errno != ENOENT) {
            Fail("read", path);
        }
        return std::nullopt;
    }
    // Read straight into a string of the file's size, which it only outgrows if the file grows meanwhile.
    struct stat status{};
    const std::size_t expected = fstat(file.Number(), &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    std::string bytes(expected + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() + READ_CHUNK);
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
    if (!CreateFolderFor(path)) {
        return false;
    }
    // One fixed name, so that what a crash leaves behind is used up by the next write.
    const std::string temporary = path + ".tmp";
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
    if (!CreateFolderFor(path)) {
        return false;
    }
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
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
    return unlink(path.c_str()) == 0 || errno == ENOENT || Fail("remove", path);
}

bool Files::KeepDamagedCopy(const std::string& path) {
    const std::string copy = path + ".damaged";
    if (const std::optional<std::string> bytes = Read(path)) {
        return Write(copy, *bytes);
    }
    // What cannot be read cannot be copied, but it can still be moved out of harm's way.
    return std::rename(path.c_str(), copy.c_str()) == 0 || Fail("set aside", path);
}

} // namespace bb
