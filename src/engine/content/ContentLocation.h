#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

// Holds the boot scene, the built-in resources and all they refer to. It is never downloaded.
inline constexpr const char* BUILT_IN_BUNDLE = "built-in";

// A template is an asset.
enum class EntryKind { Asset, Scene };

// Where one asset or scene is kept.
struct ContentLocation {
    EntryKind Kind = EntryKind::Asset;
    std::string PrimaryKey;
    std::vector<std::string> Labels;
    // Its own bundle first, then those of all that it refers to, however indirectly.
    std::vector<std::string> Bundles;

    bool IsBuiltIn() const { return Bundles.front() == BUILT_IN_BUNDLE; }
};

enum class OperationStatus { None, Succeeded, Failed };

// How far a download has come. Bytes that were here already are not counted.
struct DownloadStatus {
    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;
    bool IsDone = false;

    // From 0 to 1.
    float Fraction() const {
        if (TotalBytes <= 0) {
            return IsDone ? 1.0F : 0.0F;
        }
        return static_cast<float>(DownloadedBytes) / static_cast<float>(TotalBytes);
    }
};

} // namespace bb
