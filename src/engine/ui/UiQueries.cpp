/*
 * Answers what a player could see or tap right now by walking the screens with the UI state that
 * applies to each object. Texts, tap targets and paths share the test in IsSeen, while views and
 * popups are judged by their own visibility. Nothing is remembered between calls.
 */
#include "engine/ui/UiQueries.h"

#include "engine/device/Screen.h"
#include "engine/render/text/Markup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

namespace bb {
namespace {

template <class Panel>
std::vector<std::string> VisibleNames() {
    std::vector<std::string> names;
    for (const Panel* panel : Panel::All()) {
        // A panel in the middle of appearing or vanishing does not count unless its visibility is
        // already Visible.
        if (panel->GetVisibility() == Visibility::Visible && panel->GetObject().IsActive()) {
            names.push_back(panel->Name());
        }
    }
    return names;
}

bool IsSeen(const Object& object, const UiState& state) {
    const Affine toScreen = state.ToScreen * object.LocalToWorld();
    // The added unit lets a rectangle without width or height still overlap the screen.
    const Rect area = toScreen.Bounds(RectTransform::LocalRectOf(object)).Grown({1, 1});
    // A zero determinant means the object is scaled flat and covers no area.
    return state.Tint.A > 0 && toScreen.Determinant() != 0 &&
           area.Overlaps(state.Clip.Intersection({{0, 0}, Screen::Size()}));
}

std::vector<std::string> TextsWhere(bool (*wanted)(Text&)) {
    std::vector<std::string> texts;
    VisitScreens([&](Object& object, const UiState& state) {
        auto* text = object.Get<Text>();
        // The wanted test comes last, so OverflowingTexts only lays out texts that are seen.
        if (text && text->IsEnabled() && text->Tint.A > 0 && !text->Shown().empty() && IsSeen(object, state) &&
            wanted(*text)) {
            texts.push_back(StripMarkup(text->Shown()));
        }
    });
    return texts;
}

// Compares whole names from the last part upwards: "Shop/Buy" fits an object Buy whose parent is
// Shop, but not one whose parent is MyShop. Running out of parents before the path ends is a
// mismatch.
bool EndsWith(const Object& object, const std::string& path) {
    const Object* each = &object;
    std::string_view rest = path;
    while (each) {
        const std::size_t slash = rest.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
        if (each->Name() != name) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        rest = rest.substr(0, slash);
        each = each->Parent();
    }
    return false;
}

std::string CaptionOf(const Object& object) {
    // A popup gets no caption, as otherwise a text somewhere inside it would be taken for its
    // label.
    const Text* text = object.Get<Popup>() ? nullptr : object.GetInChildren<Text>();
    return text ? StripMarkup(text->Shown()) : "";
}

} // namespace

std::vector<std::string> UiQueries::VisibleViews() {
    return VisibleNames<View>();
}

std::vector<std::string> UiQueries::VisiblePopups() {
    return VisibleNames<Popup>();
}

std::vector<std::string> UiQueries::VisibleTexts() {
    return TextsWhere([](Text&) { return true; });
}

std::vector<std::string> UiQueries::OverflowingTexts() {
    return TextsWhere([](Text& text) { return !text.Fits(); });
}

std::vector<TapTarget> UiQueries::Tappable() {
    std::vector<TapTarget> targets;
    const PressTakers takers;
    VisitScreens([&](Object& object, const UiState& state) {
        if (!std::ranges::any_of(HandlersOn<PressHandler>(object), &PressHandler::WantsPress) ||
            !IsSeen(object, state)) {
            return;
        }
        // A seen object for which no press point is found is left out.
        if (const std::optional<Vec2> point = FindPressPoint(object, takers)) {
            targets.push_back({object.Name(), CaptionOf(object), *point});
        }
    });
    // Targets visited last come first in the answer.
    std::ranges::reverse(targets);
    return targets;
}

bool UiQueries::Seen(const std::string& path) {
    bool seen = false;
    VisitScreens([&](Object& object, const UiState& state) {
        // After the first match the walk goes on, but the remaining objects are no longer tested.
        seen = seen || (EndsWith(object, path) && IsSeen(object, state));
    });
    return seen;
}

} // namespace bb
