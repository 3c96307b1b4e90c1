#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Color.h"
#include "engine/core/Data.h"
#include "engine/core/Ref.h"

namespace bb {

// Where a reference of some type is looked for. A class says so in a member REF_KIND; an interface may be either.
enum class RefKind { Any, Object, Component, Asset };

struct WantedRef {
    RefKind Kind;
    const std::type_info& Type;
    bool (*Accepts)(Tracked&);
};

// The surroundings in which values are read: where problems go and what names mean. By itself it reads stored records.
class Reader {
public:
    virtual ~Reader() = default;

    void Problem(const Data& at, const std::string& reason) {
        ++_problems;
        Report(at, reason);
    }
    int ProblemCount() const { return _problems; }

    // Content is held to its types; a stored record may hold fields and enum values that this build does not know.
    virtual bool IsStrict() const { return false; }
    // Reports a problem and answers none when the name leads nowhere.
    virtual Tracked* Resolve(const Data& name, const WantedRef&) {
        Problem(name, "a reference cannot be stored here");
        return nullptr;
    }
    virtual std::optional<Color> NamedColor(std::string_view) { return std::nullopt; }
    virtual void CheckTextKey(const Data&) {}

protected:
    virtual void Report(const Data&, const std::string&) {}

private:
    int _problems = 0;
};

// Originals and their copies, so that references inside a copied tree can be pointed at the copy.
using RefMap = std::map<const Tracked*, Tracked*>;

} // namespace bb
