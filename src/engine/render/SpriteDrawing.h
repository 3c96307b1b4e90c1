#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace bb {

class DrawList;
class Sprite;

// Tells a large picture how large it is about to be drawn, before anything asks for its paint: it is decoded no larger.
void NoteShownSize(const DrawList& list, const Sprite& sprite, const Rect& area);
// Stretches the sprite over `area`, leaving out its empty parts. An area whose Min lies beyond its Max mirrors it.
void DrawSprite(DrawList& list, const Sprite& sprite, const Rect& area, Color color);
// Nine-slice. `scale` turns art units into those of `area`; the border shrinks further where it would not fit.
void DrawSliced(DrawList& list, const Sprite& sprite, const Rect& area, float scale, Color color);
// Repeats the sprite from the area's lower left corner, cutting the last tiles short.
void DrawTiled(DrawList& list, const Sprite& sprite, const Rect& area, Vec2 tileSize, Color color);

} // namespace bb
