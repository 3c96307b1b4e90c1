#pragma once

#include <string_view>

namespace bb {

// A named way of putting a picture on the screen. All but the greyscale one share a program, and so a draw call.
struct Shader {
    static constexpr const char* DEFAULT_SPRITE = "Sprite/Default";
    static constexpr const char* LIT_SPRITE = "Sprite/Lit";
    static constexpr const char* UNLIT_SPRITE = "Sprite/Unlit";
    static constexpr const char* ADDITIVE = "Sprite/Additive";
    static constexpr const char* SKELETON = "Skeleton";
    // Redraws the captured layers with the material's "_Saturation" and "_Contrast".
    static constexpr const char* GREYSCALE = "Greyscale";
    static constexpr const char* COPY = "Hidden/AtlasShader";

    static const Shader* Find(std::string_view name);

    std::string_view Name;
    // Takes the colour of the global light.
    bool Lit = false;
    bool Additive = false;
    bool Filter = false;
};

} // namespace bb
