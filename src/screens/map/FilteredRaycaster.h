#pragma once

#include "engine/ui/Raycaster.h"

namespace bb {

// Has a say in whether a press may land on an object.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool ShouldUse(const Object& hit) const = 0;
};

// A hit tester that drops the hits which any of its filters refuses.
class FilteredRaycaster final : public Raycaster {
public:
    void AddFilter(IRaycastFilter* filter) { _filters.emplace_back(filter); }
    void RemoveFilter(IRaycastFilter* filter);

    bool Accepts(const Object& hit) const override;

private:
    std::vector<Ref<IRaycastFilter>> _filters;
};

} // namespace bb
