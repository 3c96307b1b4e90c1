#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bb {

// The way a partly filled image grows. Radial runs clockwise from the top.
enum class FillMethod { Right, Left, Up, Down, Radial };

// A picture in a rectangle, nine-sliced when it has a border; a plain colour when there is none.
// A rectangle that is given no size takes the picture's.
class Image final : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Sprite* GetSprite() const { return _sprite; }
    // Keeps a copy of the picture on an atlas page, when it shows one.
    void SetSprite(Sprite* sprite);
    void SetNativeSize();

    void Draw(DrawList& list, const Rect& area) override;
    float PreferredSize(Axis axis) override;

    // Fits an unsliced picture into the rectangle instead of stretching it.
    bool PreserveAspect = true;
    bool Tiled = false;
    // Scales the border of a sliced picture, or the tiles.
    float BorderScale = 1;
    float FillAmount = 1;
    FillMethod FillTowards = FillMethod::Right;

private:
    void OnWake() override;
    bool HasPicture() const { return _sprite && !_sprite->IsPlain(); }
    Rect PictureArea(const Rect& area) const;

    Ref<Sprite> _sprite;
};

} // namespace bb
