#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/SheetLayout.h"
#include "engine/render/gl/Surface.h"

namespace bb {

class Geometry;
class Program;

// Keeps the textures in use on the graphics device, and forgets those that are gone, long unused, or unused while
// the textures take too much memory. What was pasted cannot be made again, and is kept while its texture lives.
class TextureStore {
public:
    using Clock = std::chrono::steady_clock;
    // Beyond this, what has been unused longest is forgotten first, though never what was drawn moments ago: a level
    // and the screen it came from are both drawn while one gives way to the other. A level takes some 22 MiB, and the
    // frame surface and the kept picture 7 more, so in a level what is not drawn goes as soon as it may: at 32 MiB the
    // screen it came from was kept beside the level as it loaded, which took the level's peak 4 to 6 MiB higher.
    static constexpr std::size_t BUDGET_BYTES = std::size_t{24} << 20;

    struct Entry {
        std::weak_ptr<const Texture> Owner;
        std::unique_ptr<Surface> Memory;
        // Of a sheet, only the part that was drawn on takes memory.
        Rect Stored = WHOLE_TEXTURE;
        // Or else its copies were moved close together, and texture coordinates must be moved with them.
        std::optional<SheetLayout> Layout;
        Vec2 TextureSize;
        int Revision = 0;
        std::size_t CopiesMade = 0;
        // When it was last shown, or made.
        double LastUsed = 0;
        // Drawn since it was made. What was made for a cover to show when it lifts is kept as long as what was shown.
        bool Shown = false;
    };

    TextureStore(const Program& copier, const Geometry& geometry) : _copier(copier), _geometry(geometry) {}
    // What was pasted onto textures is lost with the store.
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Makes the texture ready. The first call for a texture may draw, and leaves the device's state changed.
    const Entry& Get(const Texture& texture);
    // The same for a texture that the frame draws.
    const Entry& Show(const Texture& texture);
    // Starts decoding, on a worker thread, a picture that is not on the device; see Texture::Prefetch.
    void Prefetch(const Texture& texture) const;
    // For what a cover hides, so that the frame that uncovers it need not make it all at once, and for what is
    // `expected` to show soon. Being hidden does not keep a texture: one forgotten to make room is made again, while
    // hidden, only once there is room for it without forgetting another. A frame gives this only so much of its
    // time, and waits for no worker: a sheet is then filled over several frames, and finished when it shows.
    void PrefetchHidden(const Texture& texture, bool expected);
    void MakeReady(const Texture& texture, bool expected);
    // Whether it can be drawn without more work, or is not wanted until it is shown.
    bool IsReady(const Texture& texture, bool expected) const;
    // How far into a frame, from its start, what is hidden may be made ready. A frame gets one piece of it done at
    // least, unless it is late already: then it is put off to the next, though never for more than two.
    static inline double HiddenWorkSeconds = 0.010;
    // The same for starting a texture of a mebibyte or more: making its surface, and filling or clearing it, take 5
    // to 10 ms for the largest on a software rasteriser, before a sheet's first copy.
    static inline double LargeStartSeconds = 0.004;
    // Both end sooner where the frame's own drawing, taken to last as long as the last frame's, would otherwise end
    // after this, from the frame's start: a busy frame, such as a fade over a whole screen, is late enough already.
    static inline double FrameSeconds = 0.014;
    // Where texture coordinates of an entry lie on its surface; `hint` speeds up a run of points on one copy.
    static Vec2 Place(const Entry& entry, Vec2 uv, std::size_t& hint);
    // What is hidden or expected is made ready over frames `inSlices`, or else at once. The last frame's drawing
    // took `lastDrawing` seconds, from its pictures being ready to its being shown.
    void BeginFrame(bool inSlices, double lastDrawing = 0);
    std::size_t Count() const { return _entries.size(); }
    // What the texture takes on the device: nothing when it is not there.
    std::size_t Bytes(const Texture& texture) const;
    // Device memory that is not a texture's but comes out of the same budget.
    void SetOtherBytes(std::size_t bytes) { _otherBytes = bytes; }

private:
    // Forgets what has been unused longest while the textures take more than their share, never `making`.
    void KeepToBudget(double now, const Texture* making = nullptr);
    // Forgotten to make room, and not shown since.
    bool IsSetAside(const Texture& texture) const;
    // Set aside, and there is still no room to make it again without forgetting another.
    bool WaitsForRoom(const Texture& texture) const;
    // Of PrefetchHidden, which also notes what it hid or expected.
    void StartDecoding(const Texture& texture, bool expected);
    // Lets go of what was decoded ahead for a picture that the last frame neither hid nor expected.
    void ForgetUnwanted();
    // Whether making it now would wait for a worker; starts decoding what it needs.
    bool StillDecoding(const Texture& texture) const;
    // Of a texture that is not stored, or has changed and cannot be refreshed.
    Entry& Make(const Texture& texture, std::optional<Clock::time_point> until);
    Entry Realise(const Texture& texture, std::optional<Clock::time_point> until);
    // False when the entry must be made anew.
    bool Refresh(const Texture& texture, Entry& entry);
    static void UploadPatches(const Texture& texture, const Surface& surface);
    Entry Compose(const Texture& texture, std::optional<Clock::time_point> until);
    // Stops before a copy whose source is still being decoded, and after one copy at least once it is `until`.
    void MakeNewCopies(const Texture& texture, Entry& entry, std::optional<Clock::time_point> until = std::nullopt);
    // Answers the bytes of the source when it was made for this copy alone and is now given up.
    // Onto the surface that is drawn on, through a viewport of `extent` from its corner.
    std::size_t Copy(const TextureCopy& copy, Vec2 extent, Vec2 shift);

    const Program& _copier;
    const Geometry& _geometry;
    std::unordered_map<const Texture*, Entry> _entries;
    // Forgotten to make room, and not shown since.
    std::unordered_map<const Texture*, std::weak_ptr<const Texture>> _setAside;
    // Sheets being filled, which must not be forgotten to make room for their sources.
    std::vector<const Texture*> _filling;
    // What a cover hid in this frame and the last: it shows when the cover lifts, so other idle textures go first.
    std::unordered_set<const Texture*> _hidden;
    std::unordered_set<const Texture*> _hiddenBefore;
    Clock::time_point _hiddenUntil;
    // The same for starting a large texture.
    Clock::time_point _largeStartUntil;
    bool _inSlices = true;
    // Of the pictures asked for ahead in this frame.
    std::size_t _fetchedBytes = 0;
    // Pictures decoded ahead for what was hidden or expected, and not yet on the device. Once a frame no longer
    // hides or expects one, its pixels are let go: else they stayed for as long as the texture, whole screens' worth.
    std::unordered_map<const Texture*, std::weak_ptr<const Texture>> _fetchedAhead;
    // What the frame hid or expected.
    std::unordered_set<const Texture*> _unseen;
    bool _hiddenWorked = false;
    // Hidden work was put off in this frame, as in so many before it.
    bool _putOff = false;
    int _lateFrames = 0;
    bool _madeNew = false;
    std::size_t _otherBytes = 0;
};

} // namespace bb
