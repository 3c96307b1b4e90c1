/*
 * Paint turns a draw list into GL calls, for the window or for a bitmap. It readies textures
 * first, then finds how many leading batches the backdrop's kept picture already shows, uploads
 * the indices of the others, and draws either the whole screen or the changed parts alone. Each
 * draw goes through Prepare, which sets blending, clip, texture and program. Window frames pass
 * through the frame surface where the device allows it, and use spare time at their end to warm up
 * drawing states.
 */
#include "engine/render/gl/Painter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/gl/MipLevel.h"

namespace bb {
namespace {

void SetEnabled(GLenum feature, bool enabled) {
    if (enabled) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

void SetClip(const Rect& clip, Vec2 size, bool upsideDown) {
    // The scissor test is on only where the clip cuts into the surface; a clip that covers it all
    // leaves the test off.
    SetEnabled(GL_SCISSOR_TEST, clip.Min.x > 0 || clip.Min.y > 0 || clip.Max.x < size.x || clip.Max.y < size.y);
    const auto left = static_cast<GLint>(std::lround(clip.Min.x));
    auto bottom = static_cast<GLint>(std::lround(clip.Min.y));
    auto top = static_cast<GLint>(std::lround(clip.Max.y));
    if (upsideDown) {
        const auto height = static_cast<GLint>(std::lround(size.y));
        // Both edges are mirrored and change places: at height 100, a clip from 10 to 30 becomes
        // 70 to 90.
        const GLint flippedBottom = height - top;
        top = height - bottom;
        bottom = flippedBottom;
    }
    // Edges are rounded before the width is taken, so clips that share an edge meet without gap or
    // overlap: 10.4 to 20.6 gives left 10 and width 11.
    glScissor(left, bottom, static_cast<GLint>(std::lround(clip.Max.x)) - left, top - bottom);
}

} // namespace

Painter::Painter() {
    Program::ReleaseCompiler();
}

void Painter::Paint(const DrawList& list, Color background) {
    Paint(list, background, true);
}

// With `inSlices` false, the backdrop is neither compared nor taken and the frame surface is not
// begun, so drawing goes to whatever target the caller has bound.
void Painter::Paint(const DrawList& list, Color background, bool inSlices) {
    const std::span<const DrawBatch> batches = list.Batches();
    // Making a texture ready may draw, so it comes before the frame's own drawing.
    _textures.BeginFrame(inSlices, _lastDrawing);
    // New pictures are decoded side by side before the first is put on the device.
    const std::array unseen{std::pair(list.Hidden(), false), std::pair(list.Expected(), true)};
    for (const auto& [pictures, expected] : unseen) {
        for (const std::shared_ptr<const Texture>& picture : pictures) {
            _textures.PrefetchHidden(*picture, expected);
        }
    }
    for (const DrawBatch& batch : batches) {
        _textures.Prefetch(*batch.Picture);
    }
    std::size_t unready = 0;
    for (const auto& [pictures, expected] : unseen) {
        for (const std::shared_ptr<const Texture>& picture : pictures) {
            _textures.MakeReady(*picture, expected);
            unready += _textures.IsReady(*picture, expected) ? 0 : 1;
        }
    }
    // Of the frames in the window.
    if (inSlices) {
        _unreadyHidden = unready;
    }
    const auto drawingStart = std::chrono::steady_clock::now();
    // The clear colour gets the background's fold here, on the processor, because glClear runs no
    // shader.
    const Vec3 clear = list.BackgroundFold().Apply({background.R, background.G, background.B});
    // Only frames in the window follow one another.
    const std::size_t kept = inSlices ? _backdrop.Compare(list, clear, _presented) : 0;
    _textures.SetOtherBytes(_backdrop.Bytes() + _frame.Bytes() + (_captured ? _captured->Bytes() : 0));
    // The index of the batch before which a new backdrop picture is taken. It may equal the number
    // of batches, which means after the last one.
    const std::optional<std::size_t> take = inSlices ? _backdrop.TakeBefore() : std::nullopt;
    const bool unfolded = take && _backdrop.Unfolded();
    _indices.clear();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // What the kept picture shows is still in use.
        _textures.Show(*batches[i].Picture);
        if (i >= kept) {
            // Kept batches are left out, so the first index uploaded belongs to batch `kept`, and
            // the loops that draw start there with `firstIndex` 0.
            _indices.insert(_indices.end(), batches[i].Indices.begin(), batches[i].Indices.end());
        }
    }
    std::span<const ScreenVertex> vertices = PlaceOnSurfaces(list);
    // An empty entry makes Prepare read all levels. An entry is filled only for unfiltered batches
    // whose texture has several levels, and only if one level is sure to serve every pixel.
    _levels.assign(batches.size(), std::nullopt);
    for (std::size_t i = kept; i < batches.size(); ++i) {
        const TextureStore::Entry& texture = _textures.Get(*batches[i].Picture);
        if (batches[i].Filter == nullptr && texture.Memory->Levels() > 1) {
            const Rect stored = texture.Layout ? WHOLE_TEXTURE : texture.Stored;
            _levels[i] = OneMipLevel(batches[i].Indices, vertices, texture.Memory->Size() / stored.Size(),
                                     texture.Memory->Levels(), Program::MIPMAP_BIAS);
        }
    }
    const std::size_t keptIndex = _indices.size();
    // A quad over the screen, for copying the picture.
    if (kept > 0 || unfolded) {
        // PlaceOnSurfaces may have returned `_placed` itself; assigning a vector from its own
        // elements is not allowed, so it is copied only when the vertices are still the list's.
        if (vertices.data() != _placed.data()) {
            _placed.assign(vertices.begin(), vertices.end());
        }
        // With 40 vertices before it, the quad takes 40 to 43 and its triangles are 40, 41, 42 and
        // 42, 41, 43.
        const auto corner = static_cast<std::uint32_t>(_placed.size());
        const Vec2 size = list.Size();
        for (const Vec2& position : {Vec2(0, 0), Vec2(size.x, 0), Vec2(0, size.y), size}) {
            _placed.push_back({position, {}, {}});
        }
        _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner + 2, corner + 1, corner + 3});
        // Adding the corners may have moved the vector's memory, so the span is taken again.
        vertices = _placed;
    }
    _geometry.Upload(vertices, _indices);

    const auto width = static_cast<int>(list.Size().x);
    const auto height = static_cast<int>(list.Size().y);
    // Frames in the window go through the frame surface.
    _onFrameSurface = inSlices && _frame.Begin(width, height);
    // Out of sight too, so that a picture taken is the same as the window shows: the other way up, the rasteriser
    // rounds some edges the other way.
    _upsideDown = _onFrameSurface || !inSlices;
    glViewport(0, 0, width, height);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _kept = kept;
    const Rect screen{{0, 0}, list.Size()};
    // No value means that everything is redrawn. An empty vector means that nothing is, and the
    // surface's contents are presented as they stand.
    const std::optional<std::vector<Rect>> parts = _onFrameSurface ? _backdrop.Changed() : std::nullopt;
    if (!parts) {
        // When the picture is to be taken without the fold, the background must lack it too, as
        // copying the picture back folds everything beneath at once.
        DrawBeneath(kept, keptIndex, unfolded ? Vec3(background.R, background.G, background.B) : clear, list.Size(),
                    screen);
        DrawWhole(list, kept, take, keptIndex);
    }
    // The frame surface holds the last frame, which this one differs from only in these parts.
    for (const Rect& part : parts.value_or(std::vector<Rect>{})) {
        DrawBeneath(kept, keptIndex, clear, list.Size(), part);
        std::size_t firstIndex = 0;
        for (std::size_t i = kept; i < batches.size(); ++i) {
            const Rect clip = batches[i].Clip.Intersection(part);
            if (clip.Width() > 0 && clip.Height() > 0 && batches[i].Bounds.Overlaps(clip)) {
                Prepare(batches[i], list.Size(), clip, _levels[i]);
                _geometry.Draw(firstIndex, batches[i].Indices.size());
            }
            // The index moves on for skipped batches too, since theirs were uploaded: after
            // batches of 6 and 12 indices the next starts at 18, drawn or not.
            firstIndex += batches[i].Indices.size();
        }
    }
    if (_onFrameSurface) {
        _frame.Present();
    }
    if (inSlices) {
        // Window frames alone are timed, from after the textures were made ready until after the
        // copy into the window; the next BeginFrame is given this.
        _lastDrawing = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawingStart).count();
        _presented = _onFrameSurface;
        float drawn = 0;
        for (const Rect& part : parts.value_or(std::vector<Rect>{})) {
            drawn += part.Width() * part.Height();
        }
        // Parts of 100 by 50 and 100 by 100 on a screen of 1000 by 500 give 15000 / 500000, or
        // 0.03.
        _drawnShare = parts ? drawn / (screen.Width() * screen.Height()) : 1;
        const auto until = FrameLoop::Began() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(DrawingStates::UntilSeconds));
        // The count comes first in the test so that it rises on every window frame. The clock is
        // read here because PrepareSome makes at least one draw, even when `until` has passed.
        if (_framesInWindow++ > 0 && !_states.Done() && std::chrono::steady_clock::now() < until) {
            _states.PrepareSome(until);
        }
    }
}

// Lays down what is under batch `kept` within `part`: the clear colour if no picture is kept,
// otherwise the picture, by a plain copy or, if it needs a fold or another target, by a shader.
void Painter::DrawBeneath(std::size_t kept, std::size_t keptIndex, Vec3 clear, Vec2 size, const Rect& part) {
    if (kept == 0) {
        SetClip(part, size, _upsideDown);
        // glClear heeds the scissor, so pixels outside the part stay as they are.
        glClearColor(clear.r, clear.g, clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (_onFrameSurface && _backdrop.PictureFold() == Fold{}) {
        // The picture and the frame surface hold their rows alike.
        glDisable(GL_SCISSOR_TEST);
        _backdrop.CopyTo(_frame.Framebuffer(), {{part.Min.x, size.y - part.Max.y}, {part.Max.x, size.y - part.Min.y}});
    } else {
        CopyPicture(keptIndex, size, part);
    }
}

// Needs the quad that Paint adds when a picture is kept or is to be taken unfolded. Blending is
// off so that the picture replaces what is there.
void Painter::CopyPicture(std::size_t quadIndex, Vec2 size, const Rect& part) {
    SetClip(part, size, _upsideDown);
    glDisable(GL_BLEND);
    _backdrop.Bind();
    _copy.Use(size, WHOLE_TEXTURE, _upsideDown);
    _copy.SetFold(_backdrop.PictureFold());
    _geometry.Draw(quadIndex, 6);
}

void Painter::DrawWhole(const DrawList& list, std::size_t kept, std::optional<std::size_t> take,
                        std::size_t quadIndex) {
    const std::span<const DrawBatch> batches = list.Batches();
    const auto width = static_cast<int>(list.Size().x);
    const auto height = static_cast<int>(list.Size().y);
    const GLenum pictureFormat = _onFrameSurface ? FrameSurface::FORMAT : GL_RGB8;
    const bool filtered = std::ranges::any_of(batches, [](const DrawBatch& batch) { return batch.Filter != nullptr; });
    if (!filtered) {
        // The captured layers are given up as soon as a whole redraw has no filtered batch.
        _captured.reset();
    }
    // The picture taken without the colour over the batches before it, which is then put back.
    const bool unfolded = take && _backdrop.Unfolded();
    // Everything drawn so far lacks its fold when `unfolded` is set, so the picture just taken is
    // drawn back over the screen with it before later batches go on top.
    const auto takePicture = [&] {
        _backdrop.Take(width, height, pictureFormat);
        if (unfolded) {
            CopyPicture(quadIndex, list.Size(), {{0, 0}, list.Size()});
        }
    };
    std::size_t firstIndex = 0;
    for (std::size_t i = kept; i < batches.size(); ++i) {
        if (filtered && list.CapturedBatches() == i) {
            CaptureLayers(width, height, pictureFormat);
        }
        // An empty `take` equals no index, so no picture is taken then.
        if (take == i) {
            takePicture();
        }
        Prepare(batches[i], list.Size(), batches[i].Clip, _levels[i], unfolded && i < *take);
        _geometry.Draw(firstIndex, batches[i].Indices.size());
        firstIndex += batches[i].Indices.size();
    }
    if (take == batches.size()) {
        takePicture();
    }
}

Bitmap Painter::PaintToBitmap(const DrawList& list, Color background) {
    const int width = static_cast<int>(list.Size().x);
    const int height = static_cast<int>(list.Size().y);
    // Kept for the next capture: the driver would hold on to a surface given up at once until it next draws.
    if (!_offscreen || _offscreen->Width() != width || _offscreen->Height() != height) {
        _offscreen = std::make_unique<Surface>(width, height);
    }
    // Stays in scope until the return, as both the painting and glReadPixels work on this target.
    const Surface::Target target(*_offscreen);
    Paint(list, background, false);
    // Only now: painting makes the textures of everything shown, and the picture need not be held beside them.
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.At(0, 0));
    // Painting here is upside down, so the rows near y = 0 are read last; the flip puts them
    // first.
    bitmap.FlipRows();
    return bitmap;
}

// Returns the list's own vertices, uncopied, unless an unfiltered batch has a texture with a
// layout; then it returns `_placed`, which holds until that vector next changes.
std::span<const ScreenVertex> Painter::PlaceOnSurfaces(const DrawList& list) {
    const std::span<const ScreenVertex> vertices = list.Vertices();
    const auto moves = [&](const DrawBatch& batch) {
        return batch.Filter == nullptr && _textures.Get(*batch.Picture).Layout;
    };
    if (std::ranges::none_of(list.Batches(), moves)) {
        return vertices;
    }
    _placed.assign(vertices.begin(), vertices.end());
    _moved.assign(vertices.size(), false);
    for (const DrawBatch& batch : list.Batches()) {
        if (!moves(batch)) {
            continue;
        }
        const TextureStore::Entry& texture = _textures.Get(*batch.Picture);
        std::size_t hint = 0;
        for (const std::uint32_t index : batch.Indices) {
            // Triangles of a quad share corners, so each vertex is placed once. One named by two
            // batches keeps the place that the first gave it.
            if (!_moved[index]) {
                _placed[index].Uv = TextureStore::Place(texture, vertices[index].Uv, hint);
                _moved[index] = true;
            }
        }
    }
    return _placed;
}

// A filtered batch reads the captured layers instead of its own picture and ignores `level` and
// `withoutFold`; CaptureLayers must have filled `_captured` before it.
void Painter::Prepare(const DrawBatch& batch, Vec2 size, const Rect& clip, std::optional<int> level, bool withoutFold) {
    SetEnabled(GL_BLEND, !batch.Opaque);
    SetClip(clip, size, _upsideDown);
    if (batch.Filter == nullptr) {
        const TextureStore::Entry& texture = _textures.Get(*batch.Picture);
        texture.Memory->Bind();
        if (level) {
            texture.Memory->ReadLevel(*level);
        } else {
            texture.Memory->ReadAllLevels();
        }
        // Coordinates on a sheet whose copies were moved were placed on the surface already.
        const Rect stored = texture.Layout ? WHOLE_TEXTURE : texture.Stored;
        if (batch.Folded == Fold{} || withoutFold) {
            _picture.Use(size, stored, _upsideDown);
            return;
        }
        const Program& folded = batch.Opaque ? _foldedSolid : _folded;
        folded.Use(size, stored, _upsideDown);
        folded.SetFold(batch.Folded);
        return;
    }
    _captured->Bind();
    _greyscale.Use(size, WHOLE_TEXTURE, _upsideDown);
    _greyscale.SetFold(batch.Folded);
    _greyscale.SetCaptureFold(batch.SinceCapture);
    for (const char* property : {Material::SATURATION, Material::CONTRAST}) {
        _greyscale.SetFloat(property, batch.Filter->GetFloat(property, 1));
    }
}

// Copies the pixels drawn so far from the bound framebuffer into `_captured`, which must therefore
// be the bound texture. The surface is remade only when its size or format differs.
void Painter::CaptureLayers(int width, int height, GLenum format) {
    if (!_captured || _captured->Width() != width || _captured->Height() != height || _captured->Format() != format) {
        _captured = std::make_unique<Surface>(width, height, 1, TextureWrap::Clamp, format);
    }
    _captured->Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

} // namespace bb
