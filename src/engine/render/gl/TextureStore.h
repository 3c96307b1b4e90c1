#pragma once

#include <memory>
#include <unordered_map>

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
    };

    TextureStore(const Program& copier, const Geometry& geometry) : _copier(copier), _geometry(geometry) {}
    // What was pasted onto textures is lost with the store.
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // Makes the texture ready. The first call for a texture may draw, and leaves the device's state changed.
    const Entry& Get(const Texture& texture);
    // Starts decoding, on a worker thread, a picture that is not on the device; see Texture::Prefetch.
    void Prefetch(const Texture& texture) const;
    // For what a cover hides, so that the frame that uncovers it need not make it all at once. Being hidden does not
    // keep a texture: one forgotten to make room is made again only when it is shown.
    void PrefetchHidden(const Texture& texture) const;
    void MakeReady(const Texture& texture);
    // Where texture coordinates of an entry lie on its surface; `hint` speeds up a run of points on one copy.
    static Vec2 Place(const Entry& entry, Vec2 uv, std::size_t& hint);
    void BeginFrame();
    std::size_t Count() const { return _entries.size(); }

private:
    // Forgets what has been unused longest while the textures take more than their share, never `making`; says how
    // many it forgot.
    std::size_t KeepToBudget(double now, const Texture* making = nullptr);
    // Makes the device free the memory of forgotten textures at once.
    void LetGo();
    bool IsSetAside(const Texture& texture) const;
    Entry Realise(const Texture& texture);
    // False when the entry must be made anew.
    bool Refresh(const Texture& texture, Entry& entry);
    static void UploadPatches(const Texture& texture, const Surface& surface);
    Entry Compose(const Texture& texture);
    void MakeNewCopies(const Texture& texture, Entry& entry);
    // Answers the bytes of the source when it was made for this copy alone and is now given up.
    std::size_t Copy(const TextureCopy& copy, const Surface& sheet, Vec2 shift);

    const Program& _copier;
    const Geometry& _geometry;
    std::unordered_map<const Texture*, Entry> _entries;
    // Forgotten to make room, and not shown since.
    std::unordered_map<const Texture*, std::weak_ptr<const Texture>> _setAside;
    // Bound for a draw of nothing.
    std::unique_ptr<Surface> _blank;
    bool _madeNew = false;
};

} // namespace bb
