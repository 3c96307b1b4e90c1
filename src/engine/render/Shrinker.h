#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace bb {

// Gathers the rows of a picture, the top one first, into a smaller bitmap, each of its pixels the mean of what it
// covers: only the two rows being filled are held beside it, never the whole picture.
class Shrinker {
public:
    // To `width` x `height`, neither larger than the source.
    void Start(int sourceWidth, int sourceHeight, int width, int height);
    // One row of the source, its colours not yet multiplied by their alpha.
    void Add(const Pixel* row);
    // Once every row has been added.
    Bitmap Take();

private:
    struct Share {
        int Column = 0;
        float Weight = 0;
    };

    // Writes out the row being filled, and starts the next.
    void Finish();

    int _sourceWidth = 0;
    int _sourceHeight = 0;
    int _rowsAdded = 0;
    // Rows of the result, from the top, that are done.
    int _rowsDone = 0;
    // What each source column gives to the column of the result it starts in, and the rest to the next.
    std::vector<Share> _columns;
    // The row being filled, the next, and the source row being added, four channels to a pixel.
    std::vector<float> _filling;
    std::vector<float> _next;
    std::vector<float> _across;
    Bitmap _result;
};

} // namespace bb
