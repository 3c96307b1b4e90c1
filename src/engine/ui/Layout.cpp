/*
 * Runs layout in two passes per axis: Fit from the innermost controller outward, so a parent
 * measures children already sized, then Arrange from the outermost inward, so a child divides
 * space already given to it. Controllers register themselves while enabled, in no useful order,
 * and RebuildAll sorts them by depth first.
 */
#include "engine/ui/Layout.h"

namespace bb {
namespace {

std::vector<LayoutController*> enabledControllers;

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

} // namespace

void LayoutController::Describe(Type<LayoutController>& type) {
    type.WakeOrder(ENGINE_ORDER);
}

void LayoutController::Rebuild(Object& top) {
    // Run needs parents ahead of their children, and here that rests on the order of this search.
    std::vector<LayoutController*> controllers = top.GetAllInChildren<LayoutController>();
    std::erase_if(controllers, [](const LayoutController* controller) { return !controller->IsEnabled(); });
    Run(controllers);
}

void LayoutController::RebuildAll() {
    std::vector<LayoutController*> controllers = enabledControllers;
    std::ranges::stable_sort(controllers, {},
                             [](LayoutController* controller) { return Depth(controller->GetObject()); });
    Run(controllers);
}

void LayoutController::OnEnable() {
    enabledControllers.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(enabledControllers, this);
}

void LayoutController::Run(const std::vector<LayoutController*>& outermostFirst) {
    // Finishing X first lets heights depend on final widths.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        std::for_each(outermostFirst.rbegin(), outermostFirst.rend(),
                      [axis](LayoutController* controller) { controller->Fit(axis); });
        for (LayoutController* controller : outermostFirst) {
            controller->Arrange(axis);
        }
    }
}

} // namespace bb
