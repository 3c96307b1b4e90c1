#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace bb {

// A shader with its settings, shared by every renderer that names it.
class Material final : public Asset {
public:
    static constexpr const char* SATURATION = "_Saturation";
    static constexpr const char* CONTRAST = "_Contrast";

    static void Describe(Type<Material>& type);
    static std::shared_ptr<Material> Create(const Shader& shader, TexturePtr mainTexture = nullptr);

    // The default sprite shader when the named one does not exist.
    const Shader& GetShader() const;
    // The texture it was created with, else that of its picture, else white.
    const TexturePtr& MainTexture() const;
    float GetFloat(const std::string& property, float whenUnset = 0) const;
    void SetFloat(const std::string& property, float value) { _floats[property] = value; }

    Color Tint;
    // Shown by meshes, and by particles in place of their own sprite.
    Ref<Sprite> Picture;

private:
    std::string _shaderName = Shader::DEFAULT_SPRITE;
    std::map<std::string, float> _floats;
    TexturePtr _mainTexture;
    mutable const Shader* _shader = nullptr;
};

} // namespace bb
