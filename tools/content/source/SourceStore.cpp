/*
 * Answers content requests by looking entries up in the source library and making them on demand.
 * Locate turns a key into locations and loads the files needed for that; ReadEntry and ReadMedia
 * then pass such a location to Make, which hands its definition to the entry maker.
 */
#include "content/source/SourceStore.h"

#include "engine/content/ContentError.h"
#include "engine/storage/Files.h"

namespace bb {

FetchState SourceStore::FetchCatalogue() {
    // There is nothing to wait for, so the fetch is handed out already succeeded.
    const auto arrived = std::make_shared<Fetch>();
    arrived->Status = OperationStatus::Succeeded;
    return arrived;
}

std::vector<ContentLocation> SourceStore::Locate(std::string_view key) {
    std::vector<ContentLocation> found;
    // An empty key would make Find search for a bare colon, which nearly every YAML file contains.
    if (key.empty()) {
        return found;
    }
    const std::string name(key);
    // One key may name an asset, a scene and a label at once; all matches are returned.
    for (const EntryKind kind : {EntryKind::Asset, EntryKind::Scene}) {
        if (const Definition* named = _library.Find(kind, name)) {
            found.push_back({kind, name, named->Labels, {named->Bundle}});
        }
    }
    for (const EntryId& id : _library.Labelled(name)) {
        const Definition& labelled = _library.Loaded().at(id);
        found.push_back({id.first, id.second, labelled.Labels, {labelled.Bundle}});
    }
    return found;
}

Data SourceStore::ReadEntry(const ContentLocation& location) {
    return Make(location, EntryMaker::Pictures::Describe).Tree;
}

std::string SourceStore::ReadMedia(const ContentLocation& location) {
    std::optional<std::string> bytes = Files::Read(Make(location, EntryMaker::Pictures::Convert).MediaPath);
    if (!bytes) {
        throw ContentError("'" + location.PrimaryKey + "' is neither a picture nor a sound");
    }
    return std::move(*bytes);
}

MadeEntry SourceStore::Make(const ContentLocation& location, EntryMaker::Pictures pictures) {
    const EntryId id{location.Kind, location.PrimaryKey};
    // The location must be of an entry already loaded, as those from Locate are; at() throws for
    // others.
    return _maker.Make(id, _library.Loaded().at(id), pictures);
}

} // namespace bb
