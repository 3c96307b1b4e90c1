#pragma once

#include "engine/core/Reader.h"

namespace bb {

class Object;

// Reads content: names lead to objects near the one being read, to templates and to assets.
//   Title, Panel/Title    the nearest object of that name: itself, beneath it, then beneath each of its ancestors
//   ., .., ../Title       a path from the object itself
//   Title:Text            the component of that exact type ("Title:Text#2" for the second)
//   {template: Name}      a template's root
//   {type: Name, ...}     an asset written in place
class ContentReader final : public Reader {
public:
    // An asset's fields are read without an object.
    explicit ContentReader(Object* object = nullptr) : _object(object) {}

    bool IsStrict() const override { return true; }
    Tracked* Resolve(const Data& name, const WantedRef& wanted) override;
    std::optional<Color> NamedColor(std::string_view name) override;
    void CheckTextKey(const Data& key) override;

private:
    void Report(const Data& at, const std::string& reason) override;

    Tracked* ResolveAsset(const Data& name, const WantedRef& wanted);
    Tracked* PickFrom(Object& object, const Data& name, const WantedRef& wanted);
    Object* FindNearest(std::string_view path) const;

    Object* _object;
};

} // namespace bb
