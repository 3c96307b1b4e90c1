/*
 * Turns the calls that content lists into bound pairs of target and action, and runs them when the
 * event fires. For a call, Receivers gathers the possible targets, Offers picks their actions of
 * the written name, and Fit scores each against the argument at hand. The best is stored in _calls
 * while reading, so Run has nothing left to choose.
 */
#include "engine/scene/DesignerEvent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace bb {
namespace {

// Reads as another reader does, but keeps problems to itself: for trying an argument on each overload.
class TrialReader final : public Reader {
public:
    explicit TrialReader(Reader& real) : _real(real) {}
    bool IsStrict() const override { return true; }
    std::optional<Color> NamedColor(std::string_view name) override { return _real.NamedColor(name); }
    // References stay unresolved in a trial; those of the chosen overload are resolved when
    // ReadCall reads the argument again.
    Tracked* Resolve(const Data&, const WantedRef&) override { return nullptr; }

private:
    Reader& _real;
};

struct Offer {
    Tracked* Target;
    const ActionInfo* Action;
};

const std::vector<std::unique_ptr<ActionInfo>>& CommonActions() {
    // Built once and kept for good, since bound calls hold raw pointers to the actions inside.
    static const TypeInfo common = [] {
        TypeInfo info;
        Type<Component>(info)
            .Action("SetEnabled", &Component::SetEnabled)
            .Action("DestroyComponent", &Component::DestroyComponent);
        return info;
    }();
    return common.Actions;
}

// The target, and for an object its components too.
std::vector<Tracked*> Receivers(const Data& call, Reader& reader) {
    if (const Data* name = call.Find("asset")) {
        Ref<Asset> asset;
        ReadValue(*name, asset, reader);
        return asset ? std::vector<Tracked*>{asset} : std::vector<Tracked*>{};
    }
    Data self = Data::String(".");
    self.Place = call.Place;
    Ref<Object> object;
    ReadValue(call.Find("target") ? call["target"] : self, object, reader);
    if (!object) {
        return {};
    }
    // The object stands before its components, and the first of equal fits wins, so its own action
    // is preferred to a component's.
    std::vector<Tracked*> receivers{object};
    for (Component* component : object->GetAll<Component>()) {
        receivers.push_back(component);
    }
    return receivers;
}

std::vector<Offer> Offers(const std::vector<Tracked*>& receivers, const std::string& written) {
    // "Door.Open" splits into the type Door and the action Open; without a dot, all receivers are
    // asked for the whole text.
    const std::size_t dot = written.find('.');
    const std::string name = dot == std::string::npos ? written : written.substr(dot + 1);
    std::vector<Offer> offers;
    for (Tracked* receiver : receivers) {
        const TypeInfo* type = TypeRegistry::Shared().Of(*receiver);
        if (!type || (dot != std::string::npos && type->Name != written.substr(0, dot))) {
            continue;
        }
        for (const auto& action : type->Actions) {
            if (action->Name == name) {
                offers.push_back({receiver, action.get()});
            }
        }
        // What every component can do needs the type spelled out, or it would be unclear which is meant.
        for (const auto& action : CommonActions()) {
            if (action->Name == name && dot != std::string::npos && dynamic_cast<Component*>(receiver)) {
                offers.push_back({receiver, action.get()});
            }
        }
    }
    return offers;
}

// Higher is better; 0 does not fit.
int Fit(const ActionInfo& action, const Data* fixed, const std::type_info* passedType, Reader& reader) {
    // Such an action ignores the event's own argument. It scores only 1, so that an overload which
    // takes that argument wins with 2.
    if (!action.ArgumentType) {
        return fixed ? 0 : 1;
    }
    if (!fixed) {
        // The types must match exactly, since the argument travels as a bare pointer and nothing
        // converts it.
        return passedType && *passedType == *action.ArgumentType ? 2 : 0;
    }
    TrialReader trial(reader);
    action.ReadArgument(*fixed, trial);
    // A bad argument still scores 1, so a lone overload is chosen and the real read can report
    // what is wrong.
    return trial.ProblemCount() == 0 ? 2 : 1;
}

} // namespace

void DesignerCalls::Read(const Data& data, const std::type_info* passedType, Reader& reader) {
    _calls.clear();
    if (data.IsMap()) {
        ReadCall(data, passedType, reader);
    } else if (ExpectList(data, reader)) {
        for (const Data& call : data.Items()) {
            ReadCall(call, passedType, reader);
        }
    }
}

void DesignerCalls::ReadCall(const Data& data, const std::type_info* passedType, Reader& reader) {
    if (!ExpectMap(data, reader)) {
        return;
    }
    // An unknown key is reported, yet the call is still read.
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const std::string& key = data.KeyAt(i);
        if (key != "target" && key != "asset" && key != "do" && key != "with") {
            reader.Problem(data, "a call has target or asset, do and with, but no " + key);
        }
    }
    const std::vector<Tracked*> receivers = Receivers(data, reader);
    if (receivers.empty()) {
        return;
    }
    const std::string& name = data["do"].Text();
    const Data* fixed = data.Find("with");
    const std::vector<Offer> offers = Offers(receivers, name);
    const auto fit = [&](const Offer& offer) { return Fit(*offer.Action, fixed, passedType, reader); };
    const auto best = std::ranges::max_element(offers, {}, fit);
    // No offer means that the name is unknown; a best score of 0 means that the name is right and
    // only the argument stands in the way.
    if (best == offers.end()) {
        reader.Problem(data, "the target has no action \"" + name + "\"");
    } else if (fit(*best) == 0) {
        reader.Problem(data,
                       "the action " + name + (fixed ? " takes no argument" : " needs an argument, given as with"));
    } else {
        _calls.push_back({best->Target, best->Action, fixed ? best->Action->ReadArgument(*fixed, reader) : nullptr});
    }
}

void DesignerCalls::Remap(const RefMap& copies) {
    for (Call& call : _calls) {
        RemapValue(call.Target, copies);
        if (call.Fixed) {
            call.Fixed = call.Action->RemapArgument(call.Fixed, copies);
        }
    }
}

void DesignerCalls::Run(const void* passed) const {
    for (const Call& call : _calls) {
        // The target may have gone since the call was bound. An argument from content outranks the
        // event's; where an event passes none, Fit has let no action through that would wait for
        // it.
        if (call.Target) {
            Guarded(call.Target, [&] { call.Action->Call(*call.Target, call.Fixed ? call.Fixed.get() : passed); });
        }
    }
}

} // namespace bb
