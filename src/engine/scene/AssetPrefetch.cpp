#include "engine/scene/AssetPrefetch.h"

#include <algorithm>

#include "engine/scene/Assets.h"

namespace bb {
namespace {

void ListTexts(const Data& value, std::vector<const std::string*>& texts) {
    if (value.GetKind() == Data::Kind::String) {
        texts.push_back(&value.Text());
    }
    for (const Data& item : value.Items()) {
        ListTexts(item, texts);
    }
}

} // namespace

void AssetPrefetch::Begin(const Data& content) {
    _underWay.clear();
    ListTexts(content, _underWay.emplace_back(std::make_unique<Named>())->Texts);
}

bool AssetPrefetch::Next() {
    while (!_underWay.empty()) {
        Named& last = *_underWay.back();
        while (last.Seen < last.Texts.size()) {
            const std::string& text = *last.Texts[last.Seen++];
            if (!Assets::IsUnbuilt(text) || IsUnderWay(text)) {
                continue;
            }
            // A name under way is not taken again, so that assets naming each other come to an end: the one named
            // is then built whole by the other, as Find builds it.
            auto named = std::make_unique<Named>(Named{.Name = text, .Description = Assets::Describe(text)});
            if (named->Description) {
                ListTexts(*named->Description, named->Texts);
            }
            _underWay.push_back(std::move(named));
            return true;
        }
        const std::unique_ptr<Named> done = std::move(_underWay.back());
        _underWay.pop_back();
        if (done->Description) {
            Assets::Build(done->Name, *done->Description);
            return true;
        }
    }
    return false;
}

bool AssetPrefetch::IsUnderWay(const std::string& name) const {
    return std::ranges::any_of(_underWay, [&](const auto& named) { return named->Name == name; });
}

} // namespace bb
