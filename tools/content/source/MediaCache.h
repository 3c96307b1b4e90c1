#pragma once

#include <functional>
#include <string>

namespace bb {

struct Svg;

// Converts pictures and sounds, and keeps each result under the digest of its source so that it is made once.
// Any number of threads and processes may share one folder. Conversions throw SourceError.
class MediaCache {
public:
    // $BRAMBLOKS_MEDIA_CACHE, when it is set, takes the place of the folder.
    explicit MediaCache(std::string folder);

    struct Sound {
        std::string Path;
        double Length;
    };

    // The path of the PNG.
    std::string ConvertedPicture(const std::string& file, const Svg& svg) const;
    Sound ConvertedSound(const std::string& file, std::string_view text) const;

private:
    // Runs `make` on a temporary path, and moves the result into place, unless the file is there already.
    std::string Obtain(const std::string& name, const std::function<void(const std::string& path)>& make) const;

    std::string _folder;
};

} // namespace bb
