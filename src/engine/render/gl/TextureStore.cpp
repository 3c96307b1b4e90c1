#include "engine/render/gl/TextureStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include <malloc.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/render/ScrapSheet.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace bb {
namespace {

constexpr double IDLE_SECONDS = 30;
constexpr double RECENT_SECONDS = 0.25;
// Of what a cover has hidden in this frame and the last: a picture drawn in the last frame is kept at 10 frames a
// second.
constexpr double HIDDEN_RECENT_SECONDS = 0.1;
// Transparent pixels kept around the copies of a sheet.
constexpr float SHEET_MARGIN = 2;
// Of the sources of a sheet given up, and not yet freed by the device.
constexpr std::size_t MOST_RELEASED_BYTES = std::size_t{2} << 20;
// Of pictures decoded ahead of being shown, and not yet on the device.
constexpr std::size_t MOST_FETCHED_BYTES = std::size_t{4} << 20;
// Frames in a row that may put off what is hidden.
constexpr int MOST_LATE_FRAMES = 2;
// The picture shader's: a level is taken at 0.6 of the way to a smaller one.
constexpr float LEVEL_BIAS = 0.6f;
// The graphics device's own limits on the level, which leave it free.
constexpr float DEFAULT_LOD_LIMIT = 1000;
// Of a texture that is started only early in a frame.
constexpr std::size_t LARGE_BYTES = std::size_t{1} << 20;
// Copies drawn onto a sheet in slices between waits for the device.
constexpr std::size_t COPIES_A_WAIT = 4;
// Of the sources of a sheet decoded ahead of the copy being made, each of which holds its pixels at every size until
// it is copied. Two for each worker, read at once, took the frame that packs a level's atlas some 4 MiB higher.
constexpr std::size_t MOST_AHEAD_BYTES = std::size_t{1} << 20;
// A sheet that has let go of this much of its sources gives the heap back at once.
constexpr std::size_t TRIMMED_BYTES = std::size_t{1} << 20;

// Copies are added to it while it is in use, and none is taken away.
bool Grows(const Texture& sheet) {
    return ScrapSheet::Shared().Holds(sheet);
}

// A sheet that grows keeps the rows from its foot up to its highest copy, in steps of this many, on the device.
constexpr int GROWN_ROWS = 128;

int GrownHeight(std::span<const TextureCopy> copies, int height) {
    float top = 0;
    for (const TextureCopy& copy : copies) {
        top = std::max(top, copy.To.Max.y + SHEET_MARGIN);
    }
    return std::min(std::max(CeilToInt(top / GROWN_ROWS), 1) * GROWN_ROWS, height);
}

std::unique_ptr<Surface> UploadWithMipmaps(const std::vector<Bitmap>& sizes, TextureWrap wrap) {
    auto surface =
        std::make_unique<Surface>(sizes.front().Width(), sizes.front().Height(), static_cast<int>(sizes.size()), wrap);
    for (std::size_t level = 0; level < sizes.size(); ++level) {
        surface->Upload(sizes[level], static_cast<int>(level));
    }
    return surface;
}

std::size_t MostBytes(const Texture& texture) {
    return std::size_t{4} * static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height());
}

// What the sources of the copies between `from` and `to` hold that were decoded, or are being, for them.
std::size_t DecodedBytes(std::span<const TextureCopy> copies, std::size_t from, std::size_t to) {
    std::size_t bytes = 0;
    for (std::size_t i = from; i < to; ++i) {
        bytes += copies[i].Source->Fetched() ? MostBytes(*copies[i].Source) : 0;
    }
    return bytes;
}

} // namespace

TextureStore::~TextureStore() {
    for (const auto& [texture, entry] : _entries) {
        if (const std::shared_ptr<const Texture> owner = entry.Owner.lock(); owner && owner->_forPasting) {
            owner->_lost = true;
        }
    }
}

const TextureStore::Entry& TextureStore::Get(const Texture& texture) {
    const auto found = _entries.find(&texture);
    Entry* entry = found == _entries.end() || found->second.Owner.expired() ? nullptr : &found->second;
    if (entry) {
        // It is shown now, and making room for what it is made of must not forget it while it is filled.
        entry->LastUsed = Time::RealNow();
    }
    if (!entry || (entry->Revision != texture._revision && !Refresh(texture, *entry))) {
        entry = &Make(texture, std::nullopt);
    } else if (entry->CopiesMade < texture._copies.size()) {
        // It was begun while hidden.
        MakeNewCopies(texture, *entry);
    }
    entry->Revision = texture._revision;
    entry->LastUsed = Time::RealNow();
    return *entry;
}

const TextureStore::Entry& TextureStore::Show(const Texture& texture) {
    Get(texture);
    Entry& entry = _entries.at(&texture);
    entry.Shown = true;
    return entry;
}

TextureStore::Entry& TextureStore::Make(const Texture& texture, std::optional<Clock::time_point> until) {
    // Room is made first, so that the new textures of a level do not come while all the old ones are still kept.
    KeepToBudget(Time::RealNow(), &texture);
    Entry& entry = _entries[&texture];
    entry = Realise(texture, until);
    entry.Owner = texture.weak_from_this();
    entry.Revision = texture._revision;
    entry.LastUsed = Time::RealNow();
    _setAside.erase(&texture);
    return entry;
}

std::size_t TextureStore::Bytes(const Texture& texture) const {
    const auto found = _entries.find(&texture);
    return found == _entries.end() || !found->second.Memory ? 0 : found->second.Memory->Bytes();
}

void TextureStore::Prefetch(const Texture& texture) const {
    if (const auto found = _entries.find(&texture); found == _entries.end() || found->second.Owner.expired()) {
        texture.Prefetch();
    }
}

void TextureStore::PrefetchHidden(const Texture& texture, bool expected) {
    _unseen.insert(&texture);
    StartDecoding(texture, expected);
    // Whoever began it: what measures paint decodes too.
    if (texture.Fetched()) {
        _fetchedAhead.try_emplace(&texture, texture.weak_from_this());
    }
}

void TextureStore::StartDecoding(const Texture& texture, bool expected) {
    if (!texture._readPng || (!expected && WaitsForRoom(texture))) {
        return;
    }
    if (const auto found = _entries.find(&texture); found != _entries.end() && !found->second.Owner.expired()) {
        return;
    }
    // The pixels are held until they go to the device, which may take a few frames.
    if (texture.Fetched() || _fetchedBytes < MOST_FETCHED_BYTES || !_inSlices) {
        texture.Prefetch();
        _fetchedBytes += MostBytes(texture);
    }
}

void TextureStore::MakeReady(const Texture& texture, bool expected) {
    if (!expected) {
        _hidden.insert(&texture);
    }
    const auto found = _entries.find(&texture);
    if (expected && found != _entries.end()) {
        // It is about to be shown, and is not to be forgotten meanwhile.
        found->second.LastUsed = Time::RealNow();
    }
    if (IsReady(texture, expected)) {
        return;
    }
    if (!_inSlices) {
        Get(texture);
        return;
    }
    const bool stored = found != _entries.end() && !found->second.Owner.expired();
    const bool startsLarge = !stored && MostBytes(texture) >= LARGE_BYTES;
    // A frame that is late already puts it off, though never for long.
    if (Clock::now() >= (startsLarge ? _largeStartUntil : _hiddenUntil) &&
        (_hiddenWorked || _lateFrames < MOST_LATE_FRAMES)) {
        _putOff = !_hiddenWorked;
        return;
    }
    if (stored) {
        if (found->second.Revision == texture._revision) {
            MakeNewCopies(texture, found->second, _hiddenUntil);
        } else {
            // It changed while hidden; such changes are small.
            Get(texture);
        }
        _hiddenWorked = true;
        return;
    }
    // A picture is decoded elsewhere, and taken in a later frame.
    if (!texture._readPng || (texture.Fetched() && !texture.StillDecoding())) {
        Make(texture, _hiddenUntil);
        _hiddenWorked = true;
    }
}

bool TextureStore::IsReady(const Texture& texture, bool expected) const {
    if (!expected && WaitsForRoom(texture)) {
        return true;
    }
    const auto found = _entries.find(&texture);
    return found != _entries.end() && !found->second.Owner.expired() && found->second.Revision == texture._revision &&
           found->second.CopiesMade >= texture._copies.size();
}

bool TextureStore::StillDecoding(const Texture& texture) const {
    if (const auto found = _entries.find(&texture); found != _entries.end() && !found->second.Owner.expired()) {
        return false;
    }
    texture.Prefetch();
    bool decoding = texture.StillDecoding();
    // A copy of a picture (a baked one) is made with it.
    for (const TextureCopy& copy : texture._copies) {
        decoding = StillDecoding(*copy.Source) || decoding;
    }
    return decoding;
}

bool TextureStore::IsSetAside(const Texture& texture) const {
    const auto found = _setAside.find(&texture);
    return found != _setAside.end() && !found->second.expired();
}

bool TextureStore::WaitsForRoom(const Texture& texture) const {
    if (!IsSetAside(texture)) {
        return false;
    }
    // A sheet being filled may take more than it has yet.
    if (!_filling.empty()) {
        return true;
    }
    std::size_t stored = _otherBytes + MostBytes(texture);
    for (const auto& [other, entry] : _entries) {
        stored += entry.Memory ? entry.Memory->Bytes() : 0;
    }
    return stored > BUDGET_BYTES;
}

void TextureStore::BeginFrame(bool inSlices, double lastDrawing) {
    const double now = Time::RealNow();
    _inSlices = inSlices;
    _fetchedBytes = 0;
    const auto into = [](double seconds) {
        return FrameLoop::Began() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    const double share = std::min(HiddenWorkSeconds, std::max(FrameSeconds - lastDrawing, 0.0));
    _hiddenUntil = into(share);
    _largeStartUntil = into(std::min(LargeStartSeconds, share));
    _lateFrames = _putOff ? _lateFrames + 1 : 0;
    _hiddenWorked = false;
    _putOff = false;
    ForgetUnwanted();
    std::swap(_hiddenBefore, _hidden);
    _hidden.clear();
    std::erase_if(_entries, [now](const auto& item) {
        const Entry& entry = item.second;
        const std::shared_ptr<const Texture> owner = entry.Owner.lock();
        if (!owner) {
            return true;
        }
        if (owner->_forPasting) {
            return false;
        }
        return now - entry.LastUsed > IDLE_SECONDS;
    });
    std::erase_if(_setAside, [](const auto& item) { return item.second.expired(); });
    KeepToBudget(now);
    if (_madeNew) {
        // Decoding and copying leave much of the heap free, which the allocator would otherwise keep.
        malloc_trim(0);
        _madeNew = false;
    }
}

void TextureStore::ForgetUnwanted() {
    std::erase_if(_fetchedAhead, [this](const auto& item) {
        const std::shared_ptr<const Texture> texture = item.second.lock();
        if (!texture || !texture->Fetched()) {
            return true;
        }
        const bool forgotten = !_unseen.contains(texture.get()) && texture->ForgetDecoded();
        // The allocator is to give that memory back too.
        _madeNew = _madeNew || forgotten;
        return forgotten;
    });
    _unseen.clear();
}

void TextureStore::KeepToBudget(double now, const Texture* making) {
    std::size_t stored = 0;
    std::vector<std::pair<double, const Texture*>> idle;
    for (const auto& [texture, entry] : _entries) {
        // An entry without memory is being made.
        if (!entry.Memory || texture == making || std::ranges::count(_filling, texture) > 0) {
            continue;
        }
        stored += entry.Memory->Bytes();
        // Under a cover nothing is drawn, so what it has hidden for a few frames of what was shown before it waits
        // only for its turn.
        const bool covered = entry.Shown && _hidden.contains(texture) && _hiddenBefore.contains(texture);
        const double recent = covered ? HIDDEN_RECENT_SECONDS : RECENT_SECONDS;
        if (now - entry.LastUsed > recent && !texture->_forPasting) {
            idle.emplace_back(entry.LastUsed, texture);
        }
    }
    // Room is made for the texture being made too, at the most that it can take, and for the rest of the device's.
    const std::size_t takenBytes = (making ? MostBytes(*making) : 0) + _otherBytes;
    const std::size_t budget = BUDGET_BYTES - std::min(takenBytes, BUDGET_BYTES);
    if (stored <= budget) {
        return;
    }
    const auto hidden = [&](const Texture* texture) {
        return _hidden.contains(texture) || _hiddenBefore.contains(texture);
    };
    std::ranges::sort(idle, [&](const auto& one, const auto& other) {
        if (hidden(one.second) != hidden(other.second)) {
            return !hidden(one.second);
        }
        return one.first < other.first;
    });
    for (const auto& [lastUsed, texture] : idle) {
        if (stored <= budget) {
            break;
        }
        const auto found = _entries.find(texture);
        stored -= found->second.Memory->Bytes();
        _setAside[texture] = found->second.Owner;
        _entries.erase(found);
    }
}

TextureStore::Entry TextureStore::Realise(const Texture& texture, std::optional<Clock::time_point> until) {
    _madeNew = true;
    Entry entry;
    if (texture._readPng) {
        entry.Memory = UploadWithMipmaps(texture.TakeDecoded(), texture.Wrap());
    } else if (texture._bitmap) {
        entry.Memory = std::make_unique<Surface>(texture.Width(), texture.Height(), 1, texture.Wrap());
        entry.Memory->Upload(*texture._bitmap);
    } else if (texture._forPasting) {
        entry.Memory = std::make_unique<Surface>(texture.Width(), texture.Height(), 1, texture.Wrap(), GL_R8);
        const Surface::Target target(*entry.Memory);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        UploadPatches(texture, *entry.Memory);
    } else {
        entry = Compose(texture, until);
    }
    return entry;
}

bool TextureStore::Refresh(const Texture& texture, Entry& entry) {
    if (texture._bitmap) {
        entry.Memory->Upload(*texture._bitmap);
        return true;
    }
    if (texture._forPasting) {
        UploadPatches(texture, *entry.Memory);
        return true;
    }
    if (!Grows(texture)) {
        return false;
    }
    if (const int height = GrownHeight(texture._copies, texture.Height()); height > entry.Memory->Height()) {
        // The rows drawn already are copied to a taller surface.
        auto taller = std::make_unique<Surface>(entry.Memory->Width(), height);
        {
            const Surface::Target target(*taller);
            glDisable(GL_SCISSOR_TEST);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            GLint framebuffer = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
            entry.Memory->CopyTo(static_cast<GLuint>(framebuffer), Rect{{0, 0}, entry.Memory->Size()});
        }
        entry.Memory = std::move(taller);
        entry.Stored = {{0, 0}, {1, static_cast<float>(height) / texture.Size().y}};
    }
    MakeNewCopies(texture, entry);
    return true;
}

void TextureStore::UploadPatches(const Texture& texture, const Surface& surface) {
    for (const Texture::Patch& patch : texture.TakePatches()) {
        surface.UploadInk(patch.Pixels, patch.X, patch.Y);
    }
}

Vec2 TextureStore::Place(const Entry& entry, Vec2 uv, std::size_t& hint) {
    if (!entry.Layout) {
        return (uv - entry.Stored.Min) / entry.Stored.Size();
    }
    return entry.Layout->Moved(uv * entry.TextureSize, hint) / entry.Layout->Size;
}

TextureStore::Entry TextureStore::Compose(const Texture& texture, std::optional<Clock::time_point> until) {
    Entry entry;
    entry.TextureSize = texture.Size();
    if (!Grows(texture)) {
        entry.Layout = SheetLayout::Of(texture._copies, texture.Wrap(), SHEET_MARGIN);
    }
    if (entry.Layout) {
        entry.Memory =
            std::make_unique<Surface>(static_cast<int>(entry.Layout->Size.x), static_cast<int>(entry.Layout->Size.y));
        MakeNewCopies(texture, entry, until);
        return entry;
    }
    Rect filled = texture._copies.empty() ? Rect{} : texture._copies.front().To;
    for (const TextureCopy& copy : texture._copies) {
        filled = filled.Including(copy.To);
    }
    filled = filled.Grown(Vec2(SHEET_MARGIN)).Intersection({{0, 0}, texture.Size()});
    filled = Grows(texture)
                 ? Rect{{0, 0}, {texture.Size().x, static_cast<float>(GrownHeight(texture._copies, texture.Height()))}}
                 : Rect{glm::floor(filled.Min), glm::ceil(filled.Max)};
    entry.Memory = std::make_unique<Surface>(static_cast<int>(filled.Width()), static_cast<int>(filled.Height()));
    entry.Stored = {filled.Min / texture.Size(), filled.Max / texture.Size()};

    MakeNewCopies(texture, entry, until);
    return entry;
}

void TextureStore::MakeNewCopies(const Texture& texture, Entry& entry, std::optional<Clock::time_point> until) {
    if (until) {
        // Without this wait for the last frame, pages filled in slices made every later frame cost the software
        // rasteriser a fifth more processor time, with the same calls drawn.
        glFinish();
    }
    const Surface::Target target(*entry.Memory);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    if (entry.CopiesMade == 0) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Vec2 origin = glm::round(entry.Stored.Min * texture.Size());
    // The sources are decoded a few copies ahead, side by side, and only so many are held at once.
    const std::size_t ahead = 2 * static_cast<std::size_t>(Workers::Count());
    std::size_t prefetched = entry.CopiesMade;
    std::size_t released = 0;
    std::size_t letGo = 0;
    std::size_t waiting = 0;
    const std::size_t first = entry.CopiesMade;
    // A sheet that grows is drawn on as though its surface held all of it, so that its copies come out the same
    // however many of its rows it holds yet.
    const Vec2 extent = Grows(texture) ? texture.Size() : entry.Memory->Size();
    _filling.push_back(&texture);
    for (; entry.CopiesMade < texture._copies.size(); ++entry.CopiesMade) {
        // The bytes of a source are read on this thread, so reading ahead stops with the frame's share.
        std::size_t aheadBytes = DecodedBytes(texture._copies, entry.CopiesMade + 1, prefetched);
        for (; prefetched < std::min(texture._copies.size(), entry.CopiesMade + ahead) &&
               (prefetched == entry.CopiesMade || ((!until || Clock::now() < *until) && aheadBytes < MOST_AHEAD_BYTES));
             ++prefetched) {
            Prefetch(*texture._copies[prefetched].Source);
            if (prefetched > entry.CopiesMade) {
                aheadBytes += DecodedBytes(texture._copies, prefetched, prefetched + 1);
            }
        }
        if (until && (StillDecoding(*texture._copies[entry.CopiesMade].Source) ||
                      (entry.CopiesMade > first && Clock::now() >= *until))) {
            break;
        }
        const Vec2 shift = entry.Layout ? entry.Layout->Places[entry.CopiesMade].Shift : -origin;
        const std::size_t sourceBytes = Copy(texture._copies[entry.CopiesMade], extent, shift);
        released += sourceBytes;
        letGo += sourceBytes;
        // The device frees a source only once the copies that read it are drawn, so it is waited for now and then
        // rather than hold every source of the sheet at once. A copy takes its time only then, and the share of the
        // frame is measured with it: in slices, every few copies, as each wait costs about as much as a small copy.
        if (released > MOST_RELEASED_BYTES || (until && ++waiting % COPIES_A_WAIT == 0)) {
            glFinish();
            released = 0;
        }
    }
    _filling.pop_back();
    // The software rasteriser also keeps every work list that it has had to start while the others were unfinished.
    // Waiting for each sheet keeps it to a few, which are then reused.
    glFinish();
    // Otherwise the heap keeps what the sources took until the next frame, while the frame goes on to make more: a
    // screen that opens over a level peaked so.
    if (letGo >= TRIMMED_BYTES) {
        malloc_trim(0);
    }
}

std::size_t TextureStore::Copy(const TextureCopy& copy, Vec2 extent, Vec2 shift) {
    constexpr Pixel WHITE{255, 255, 255, 255};
    constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};
    const Rect to{copy.To.Min + shift, copy.To.Max + shift};
    const bool wasStored = _entries.contains(copy.Source.get());
    const Entry& source = Get(*copy.Source);
    Rect from = copy.From;
    if (source.Layout) {
        // The part copied lies on one copy of the source.
        std::size_t hint = 0;
        Place(source, from.Centre(), hint);
        from = {Place(source, from.Min, hint), Place(source, from.Max, hint)};
    }
    const std::array<ScreenVertex, 4> corners{{{to.Min, from.Min, WHITE},
                                               {{to.Max.x, to.Min.y}, {from.Max.x, from.Min.y}, WHITE},
                                               {to.Max, from.Max, WHITE},
                                               {{to.Min.x, to.Max.y}, {from.Min.x, from.Max.y}, WHITE}}};
    source.Memory->Bind();
    source.Memory->ReadAllLevels();
    glViewport(0, 0, static_cast<GLsizei>(extent.x), static_cast<GLsizei>(extent.y));
    const Rect stored = source.Layout ? WHOLE_TEXTURE : source.Stored;
    _copier.Use(extent, stored);
    // The level is the one that drawing would pick, with the bias that keeps outlines crisp, but it is given rather
    // than found from how the texture coordinates change between pixels: a software rasteriser was seen to take a
    // smaller level than a copy of the same size asks for, and to read it wrong (a soft glow came out as a white
    // square).
    const Vec2 texelsPerPixel = from.Size() / stored.Size() * source.Memory->Size() / to.Size();
    const float level = std::max(std::log2(std::max(texelsPerPixel.x, texelsPerPixel.y)) - LEVEL_BIAS, 0.0f);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, level);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, level);
    _geometry.Upload(corners, INDICES);
    _geometry.Draw(0, INDICES.size());
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, -DEFAULT_LOD_LIMIT);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, DEFAULT_LOD_LIMIT);
    if (wasStored || copy.Source->_forPasting) {
        return 0;
    }
    const std::size_t bytes = source.Memory->Bytes();
    _entries.erase(copy.Source.get());
    return bytes;
}

} // namespace bb
