/*
 * Looks a shader up by its exact name in a table fixed at compile time, so a pointer handed out
 * stays valid and equal names give the same one.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

namespace bb {

const Shader* Shader::Find(std::string_view name) {
    static constexpr std::array ALL{
        Shader{.Name = DEFAULT_SPRITE, .Lit = true},
        Shader{.Name = LIT_SPRITE, .Lit = true},
        Shader{.Name = UNLIT_SPRITE},
        Shader{.Name = ADDITIVE, .Additive = true},
        Shader{.Name = SKELETON, .Lit = true},
        Shader{.Name = GREYSCALE, .Filter = true},
        Shader{.Name = COPY},
    };
    const auto* found = std::ranges::find(ALL, name, &Shader::Name);
    // An unknown name gives null, not a default shader.
    return found == ALL.end() ? nullptr : found;
}

} // namespace bb
