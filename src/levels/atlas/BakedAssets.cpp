#include "levels/atlas/BakedAssets.h"

#include <vector>

namespace bb {
namespace {

struct Use {
    std::shared_ptr<const Tracked> Asset;
    Ref<const Tracked> User;
};

std::vector<Use> uses;

} // namespace

void BakedAssets::Keep(std::shared_ptr<const Tracked> asset, const Tracked& user) {
    uses.push_back({std::move(asset), &user});
}

void BakedAssets::Sweep() {
    std::erase_if(uses, [](const Use& use) { return !use.User; });
}

} // namespace bb
