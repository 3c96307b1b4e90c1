#pragma once

#include <map>

#include "customisation/Decoration/DecorationManagerSaver.h"
#include "customisation/Decoration/DecorationManagerUtils.h"
#include "engine/scene/Component.h"
#include "foundation/Save/ISavable.h"

namespace bb {

// Holds the decoration that stands in each slot of the home room. Saved as "DM".
class DecorationManager final : public Component, public ISavable {
public:
    enum class DecorationState { None, Unseen, Craftable, Equipable };
    // Which view's scroll area the picker fades while it is open.
    enum class HideScrollRect { Main, Room };

    static void Describe(Type<DecorationManager>& type);

    static inline Ref<DecorationManager> Instance;
    // After a slot was emptied or filled: ask Utils which it was.
    static inline Event<DecorationType*, DecorationInfo*> OnDecorationChanged;
    static inline Event<DecorationType*, DecorationInfo*> OnDecorationPlaysFX;
    static inline Event<DecorationInfo*> OnDecorationSeeRecipe;

    static DecorationState GetStateFromAmount(int amount);
    static DecorationState StateOf(const DecorationInfo* decoration);
    static void InvokeDecorationSeeRecipe(DecorationInfo* decoration) { OnDecorationSeeRecipe(decoration); }
    static void InvokeDecorationPlaysFX(DecorationType* type, DecorationInfo* decoration) {
        OnDecorationPlaysFX(type, decoration);
    }

    // Equips it, or takes it off if it is the one equipped. Neither locks nor states are looked at.
    void AddDecoration(DecorationInfo* decoration);
    void AddDecorationsFromASet(const SetInfo* set, const DecorationCondition& condition = {});
    // Empties the decoration's slot, whatever stands there.
    void RemoveDecoration(DecorationInfo* decoration);

    HideScrollRect GetHideScrollRect() const { return _hideScrollRect; }

    std::string UniqueID() const override { return "DM"; }
    std::optional<std::string> Save() override { return Saver.Save(); }
    bool Load(const std::string& text) override { return Saver.Load(text); }

    Ref<bb::DecorationInfos> DecorationInfos;
    std::map<Ref<DecorationType>, Ref<DecorationInfo>> Decorations;
    DecorationManagerUtils Utils{*this};
    DecorationManagerSaver Saver{*this};

private:
    void OnWake() override { Instance = this; }

    HideScrollRect _hideScrollRect = HideScrollRect::Main;
};

} // namespace bb
