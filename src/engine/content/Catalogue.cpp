/*
 * Converts between the catalogue's JSON text and an in-memory index of bundles and entries. Parse
 * checks each bundle and entry before Add stores it, and reports malformed input as ContentError.
 * Add files an entry in _byKey under its name and its labels, which is where Locate looks keys up,
 * and ToJson writes the format that Parse reads.
 */
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"

namespace bb {
namespace {

using Json = nlohmann::json;

constexpr int FORMAT = 1;
constexpr std::size_t DIGEST_DIGITS = 64;
// The position of a name is the numeric value of its EntryKind, in both directions: 'scene' is at
// index 1, so ReadLocation casts 1. The enum and this list have to keep the same order.
constexpr std::array<std::string_view, 2> KIND_NAMES = {"asset", "scene"};

// Capital digits are refused, since digests are compared as plain text and also name the cache
// files.
bool IsDigest(std::string_view text) {
    return text.size() == DIGEST_DIGITS && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

BundleInfo ReadBundle(const Json& json) {
    BundleInfo bundle{json.at("name"), json.at("size"), json.at("sha256")};
    if (!IsSafeName(bundle.Name) || bundle.Size < 0 || !IsDigest(bundle.Sha256)) {
        throw ContentError(fmt::format("the catalogue's bundle '{}' has a bad name, size or digest", bundle.Name));
    }
    return bundle;
}

ContentLocation ReadLocation(const Json& json, const Catalogue& catalogue) {
    ContentLocation location;
    location.PrimaryKey = json.at("key");
    location.Labels = json.value("labels", std::vector<std::string>());
    location.Bundles = json.at("bundles");
    const auto kind = std::ranges::find(KIND_NAMES, json.at("kind").get<std::string>());
    const auto isListed = [&](const std::string& bundle) { return catalogue.FindBundle(bundle) != nullptr; };
    if (kind == KIND_NAMES.end() || location.Bundles.empty() || !std::ranges::all_of(location.Bundles, isListed)) {
        throw ContentError(fmt::format("the catalogue's entry '{}' has a bad kind or bundle", location.PrimaryKey));
    }
    location.Kind = static_cast<EntryKind>(kind - KIND_NAMES.begin());
    return location;
}

} // namespace

Catalogue Catalogue::Parse(std::string_view json) {
    try {
        const Json root = Json::parse(json);
        if (root.at("format") != FORMAT) {
            throw ContentError("the catalogue is in an unknown format");
        }
        Catalogue catalogue;
        for (const Json& bundle : root.at("bundles")) {
            catalogue.Add(ReadBundle(bundle));
        }
        // Entries come after bundles, because ReadLocation accepts an entry only when each bundle
        // it names is already in the catalogue.
        for (const Json& entry : root.at("entries")) {
            catalogue.Add(ReadLocation(entry, catalogue));
        }
        return catalogue;
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("the catalogue is malformed: {}", error.what()));
    }
}

std::string Catalogue::ToJson() const {
    Json root = {{"format", FORMAT}, {"bundles", Json::array()}, {"entries", Json::array()}};
    for (const auto& [name, bundle] : _bundles) {
        root["bundles"].push_back({{"name", name}, {"size", bundle.Size}, {"sha256", bundle.Sha256}});
    }
    for (const ContentLocation& location : _locations) {
        Json& entry = root["entries"].emplace_back();
        entry["kind"] = KIND_NAMES.at(static_cast<std::size_t>(location.Kind));
        entry["key"] = location.PrimaryKey;
        entry["bundles"] = location.Bundles;
        // ReadLocation reads a missing list as an empty one.
        if (!location.Labels.empty()) {
            entry["labels"] = location.Labels;
        }
    }
    return root.dump();
}

void Catalogue::Add(BundleInfo bundle) {
    // The name is copied before the bundle is moved from. A second bundle of the same name
    // replaces the first.
    const std::string name = bundle.Name;
    _bundles[name] = std::move(bundle);
}

// The size before push_back is the index the entry is about to get: with two entries stored, the
// name and the labels all map to 2.
void Catalogue::Add(ContentLocation location) {
    _byKey.emplace(location.PrimaryKey, _locations.size());
    for (const std::string& label : location.Labels) {
        _byKey.emplace(label, _locations.size());
    }
    _locations.push_back(std::move(location));
}

// The pointer stays good while other bundles are added, as map nodes do not move. It does not
// outlive the catalogue.
const BundleInfo* Catalogue::FindBundle(const std::string& name) const {
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : &found->second;
}

std::vector<ContentLocation> Catalogue::Locate(std::string_view key) const {
    std::vector<ContentLocation> found;
    const auto [first, last] = _byKey.equal_range(key);
    for (auto match = first; match != last; ++match) {
        found.push_back(_locations[match->second]);
    }
    return found;
}

// Slashes inside are allowed, so 'ui/icons' passes, while '/ui', 'a..b' and an empty name do not.
bool IsSafeName(std::string_view name) {
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./";
    return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos &&
           name.find_first_not_of(ALLOWED) == std::string_view::npos;
}

std::string BundleFileName(std::string_view bundle) {
    return fmt::format("{}.bundle", bundle);
}

} // namespace bb
