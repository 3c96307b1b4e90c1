#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"

namespace bb {

class ContentCheck;

// A piece of shared data: there is one instance, whoever refers to it.
class Asset : public Tracked {
public:
    static constexpr RefKind REF_KIND = RefKind::Asset;

    // The name it has in the content, apart from any id or caption that it carries.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }
    std::string TypeName() const { return bb::TypeName(typeid(*this)); }

    // Called once the fields are read. In a cycle of references the others may not be filled yet.
    virtual void OnLoaded() {}
    // Reports what is wrong beyond the fields' types. Only the content check calls it.
    virtual void Check(ContentCheck&) const {}

private:
    std::string _assetName;
};

} // namespace bb
