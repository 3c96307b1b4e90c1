/*
 * Turns the definitions of a source folder into packed entries, builds them dormant to find
 * problems, and works out which bundles each one needs. The Checker's constructor runs the stages
 * in order: drafts are made in parallel, then shipped and built one after another, and the
 * references found on the way spread the built-in mark. Finish then moves the results out, so it
 * can be called only once.
 */
#include "content/pack/CheckedContent.h"

#include <algorithm>

#include "content/source/Parallel.h"
#include "content/source/SourceError.h"
#include "engine/content/PackedData.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"

namespace bb {
namespace {

// One definition on its way through the check.
struct Draft {
    const EntryId* Id;
    const Definition* Source;
    MadeEntry Made;
    std::string Bytes;
    // Empty when the entry could be made; Ship relies on that.
    std::string Error;
    bool IsShipped = false;
    bool IsBuiltIn = false;
};

// Scenes and assets share the graph of references, where a scene needs a name that no asset can have.
std::string GraphName(const EntryId& id) {
    // For example, the scene yard becomes a line break followed by "scene yard", apart from an
    // asset called yard.
    return id.first == EntryKind::Scene ? "\nscene " + id.second : id.second;
}

class Checker {
public:
    Checker(const std::string& sourceFolder, const MediaCache& cache) : _library(sourceFolder) {
        _library.LoadAll();
        _check.Problems = _library.Problems();
        MakeDrafts(sourceFolder, cache);
        BuildDormant();
        MarkBuiltIn();
    }

    CheckedContent Finish() {
        CheckedContent content;
        for (Draft& draft : _drafts) {
            if (draft.IsShipped) {
                // Ship has already moved the tree out of Made, but the media path is still there.
                content.Entries.push_back({LocationOf(draft), std::move(draft.Bytes), draft.Made.MediaPath});
            }
        }
        content.Problems = std::move(_check.Problems);
        return content;
    }

private:
    void MakeDrafts(const std::string& sourceFolder, const MediaCache& cache) {
        for (const auto& [id, definition] : _library.Loaded()) {
            _drafts.push_back({&id, &definition});
        }
        const EntryMaker maker(_library, cache);
        // Each worker touches only its own draft, and a SourceError is kept in it, so one bad
        // definition does not stop the others.
        ForEachInParallel(_drafts.size(), [&](std::size_t index) {
            Draft& draft = _drafts[index];
            try {
                draft.Made = maker.Make(*draft.Id, *draft.Source, EntryMaker::Pictures::Convert);
                draft.Bytes = PackData(draft.Made.Tree, sourceFolder + "/");
            } catch (const SourceError& error) {
                draft.Error = error.what();
            }
        });
        for (Draft& draft : _drafts) {
            // The pointers are taken only now that the vector has stopped growing. This loop is
            // serial because both containers are shared.
            _byName[GraphName(*draft.Id)] = &draft;
            _usedTemplates.merge(draft.Made.UsedTemplates);
        }
    }

    // Such a template may lean on what its users give it, so it is checked through them, and shipped only if
    // something refers to it as a template.
    bool IsBuildingBlock(const Draft& draft) const {
        const Definition& source = *draft.Source;
        const bool isFoundByCode = !source.Labels.empty() || source.Bundle == BUILT_IN_BUNDLE;
        const bool isUsed = _usedTemplates.contains(draft.Id->second);
        // Parameters alone make a template a building block. Without them it must be used by
        // another entry and have neither a label nor a place in the built-in bundle.
        return source.IsTemplate && (source.Written.Find("params") != nullptr || (isUsed && !isFoundByCode));
    }

    // Hands over the tree, which can be taken only once. A failed draft stays unshipped and may be
    // asked for again, so its error is added only if it is not listed yet.
    std::optional<Data> Ship(Draft& draft) {
        draft.IsShipped = draft.Error.empty();
        if (draft.IsShipped) {
            return std::move(draft.Made.Tree);
        }
        if (std::ranges::find(_check.Problems, draft.Error) == _check.Problems.end()) {
            _check.Problems.push_back(draft.Error);
        }
        return std::nullopt;
    }

    void BuildDormant() {
        _check.HasTextKey = [this](const std::string& key) { return _library.HasText(key); };
        _check.HasScene = [this](const std::string& name) { return _library.Find(EntryKind::Scene, name) != nullptr; };
        Assets::SetSource([this](const std::string& name) {
            const auto found = _byName.find(name);
            // A draft already shipped answers nothing, as its tree is gone.
            return found == _byName.end() || found->second->IsShipped ? std::nullopt : Ship(*found->second);
        });
        for (Draft& draft : _drafts) {
            if (draft.Id->first == EntryKind::Scene) {
                BuildScene(draft);
            } else if (draft.Source->MediaFile.empty() && !IsBuildingBlock(draft)) {
                // Asking for the asset makes the source above ship it. Building blocks are passed
                // over here and ship only when something else asks for them.
                Assets::Find(draft.Id->second);
            }
        }
        for (Draft& draft : _drafts) {
            if (!draft.Source->MediaFile.empty()) {
                // Media entries are shipped without being built by themselves. The returned tree
                // is dropped, so it does not matter if an earlier reference took it.
                Ship(draft);
            }
        }
        Assets::Clear();
    }

    void BuildScene(Draft& draft) {
        if (const std::optional<Data> objects = Ship(draft)) {
            Scene scene(draft.Id->second);
            // The same name that Reach later looks up in Needs, so the scene's references are
            // found under it.
            _check.Building = GraphName(*draft.Id);
            ObjectBuilder::FillChildren(scene.Top(), *objects);
            _check.Building.clear();
        }
    }

    // The draft itself and all that it refers to, however indirectly.
    std::vector<Draft*> Reach(const Draft& draft) {
        // The draft itself comes first if it was shipped. The set of seen names ends circular
        // references and keeps each draft to one mention; an unshipped draft is left out, but its
        // needs are still followed.
        std::vector<Draft*> reached;
        std::vector<std::string> pending = {GraphName(*draft.Id)};
        std::set<std::string> seen = {pending.front()};
        while (!pending.empty()) {
            const std::string name = std::move(pending.back());
            pending.pop_back();
            if (const auto found = _byName.find(name); found != _byName.end() && found->second->IsShipped) {
                reached.push_back(found->second);
            }
            for (const std::string& needed : _check.Needs[name]) {
                if (seen.insert(needed).second) {
                    pending.push_back(needed);
                }
            }
        }
        return reached;
    }

    // Has to run after the build, which gathers the needs, and before LocationOf, which reads the
    // mark.
    void MarkBuiltIn() {
        for (const Draft& draft : _drafts) {
            if (draft.Source->Bundle == BUILT_IN_BUNDLE) {
                std::ranges::for_each(Reach(draft), [](Draft* needed) { needed->IsBuiltIn = true; });
            }
        }
    }

    ContentLocation LocationOf(const Draft& draft) {
        ContentLocation location{draft.Id->first, draft.Id->second, draft.Source->Labels, {}};
        for (const Draft* needed : Reach(draft)) {
            // Something that a built-in entry needs counts as built-in, whatever bundle its
            // definition names. As Reach starts with the draft itself, the first bundle is its
            // own, the one it is packed in.
            const std::string bundle = needed->IsBuiltIn ? BUILT_IN_BUNDLE : needed->Source->Bundle;
            if (std::ranges::find(location.Bundles, bundle) == location.Bundles.end()) {
                location.Bundles.push_back(bundle);
            }
        }
        return location;
    }

    SourceLibrary _library;
    ContentCheck _check;
    std::vector<Draft> _drafts;
    // Keyed by GraphName. It points into _drafts, which must not grow or move once this is filled.
    std::map<std::string, Draft*> _byName;
    std::set<std::string> _usedTemplates;
};

} // namespace

CheckedContent CheckContent(const std::string& sourceFolder, const MediaCache& cache) {
    return Checker(sourceFolder, cache).Finish();
}

} // namespace bb
