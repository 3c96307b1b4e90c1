#pragma once

#include <set>
#include <string>

#include "content/source/SourceLibrary.h"
#include "engine/core/Data.h"

namespace bb {

// Turns what authors write (use, with, params, like, each, repeat) into the plain trees that the engine builds from.
// Throws SourceError.
class Expander {
public:
    explicit Expander(SourceLibrary& library) : _library(library) {}

    // A template is expanded with its default parameters.
    Data Entry(const EntryId& id, const Definition& definition);
    // A list of objects, as in a scene.
    Data Objects(Data list);

    // The templates that `use` has named so far.
    const std::set<std::string>& UsedTemplates() const { return _used; }

private:
    Data Asset(const Data& written);
    Data Object(Data written);
    // Takes the parameters out of `use`, leaving its overrides.
    Data Instance(const std::string& name, Data& use);
    void Override(Data& object, Data overrides);
    void OverrideDescendants(Data& object, Data with);
    void Enter(const std::string& name, const Data& at);

    SourceLibrary& _library;
    int _depth = 0;
    std::set<std::string> _used;
};

} // namespace bb
