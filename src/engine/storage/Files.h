#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

// Whole-file reads and durable writes. Nothing here throws: a failure is logged with its reason and returned.
class Files {
public:
    static bool Exists(const std::string& path);

    static constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

    // Absent when the file cannot be read, or when it holds more than `limit` bytes: what never ends, such as a
    // device, would otherwise take all the memory. A file that merely does not exist is not logged.
    static std::optional<std::string> Read(const std::string& path, std::size_t limit = UNLIMITED);

    // Replaces the file, creating its folders. Even after a crash or a power cut it is the old file or the new, whole.
    [[nodiscard]] static bool Write(const std::string& path, std::string_view bytes);

    // Replaces the file as Write does, but on a thread of its own, so that the caller does not wait for the disk:
    // such writes are done one by one, in the order asked for. Everything else here waits for those of its file
    // first, so this process reads what it wrote. A failure is logged by the next WriteSoon or FinishWrites.
    static void WriteSoon(std::string path, std::string bytes);
    // Waits until every write asked of WriteSoon is done, and logs those that failed.
    static void FinishWrites();

    // Adds to the end of the file, creating it and its folders. A failed append leaves nothing behind.
    [[nodiscard]] static bool Append(const std::string& path, std::string_view bytes);

    // True when the file is gone afterwards, also if it never was there.
    static bool Remove(const std::string& path);

    // Deletes what writes cut short, by a crash or a kill, left in the folder and below it: the files they were to
    // replace are still whole. For the start, before anything is written.
    static void RemoveUnfinishedWrites(const std::string& folder);

    // Keeps a copy of a file that could not be understood as "<path>.damaged", before it gets written over.
    static bool KeepDamagedCopy(const std::string& path);
};

} // namespace bb
