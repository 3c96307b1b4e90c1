/*
 * Holds a shader name, a texture and named numbers, and turns the name into a shader only when one
 * is first asked for.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace bb {

void Material::Describe(Type<Material>& type) {
    type.Field("Shader", &Material::_shaderName)
        .Field("Tint", &Material::Tint)
        .Field("Picture", &Material::Picture)
        .Field("Floats", &Material::_floats);
}

std::shared_ptr<Material> Material::Create(const Shader& shader, TexturePtr mainTexture) {
    auto material = std::make_shared<Material>();
    material->_shaderName = shader.Name;
    material->_mainTexture = std::move(mainTexture);
    return material;
}

const Shader& Material::GetShader() const {
    if (_shader == nullptr) {
        _shader = Shader::Find(_shaderName);
    }
    // The fallback is stored like a found shader, so an unknown name is logged on the first call
    // rather than on each one.
    if (_shader == nullptr) {
        Log::Error("The material '{}' names the unknown shader '{}'", AssetName(), _shaderName);
        _shader = Shader::Find(Shader::DEFAULT_SPRITE);
    }
    return *_shader;
}

const TexturePtr& Material::MainTexture() const {
    if (_mainTexture) {
        return _mainTexture;
    }
    return Picture ? Picture->GetTexture() : Texture::White();
}

float Material::GetFloat(const std::string& property, float whenUnset) const {
    const auto found = _floats.find(property);
    // A property set to 0 returns 0; the default stands in only for one that is missing.
    return found == _floats.end() ? whenUnset : found->second;
}

} // namespace bb
