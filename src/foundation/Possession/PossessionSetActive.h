#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Possession/Possession.h"

namespace bb {

// Switches objects and raises designer events by some test of the possessions.
class PossessionSetActive : public Component {
public:
    static void Describe(Type<PossessionSetActive>& type);

    virtual bool Active() const = 0;

protected:
    void OnWake() override;
    void OnEnable() override { Apply(); }
    virtual void OnPossessionValueChanged(ScriptableWithID&, const Possession&) { Apply(); }
    void Apply();

private:
    bool _liveUpdate = true;
    std::vector<Ref<Object>> _true;
    std::vector<Ref<Object>> _false;
    DesignerEvent _onTrue;
    DesignerEvent _onFalse;
};

// Tests the amount of one possession.
class PossessionSetActiveByAmount final : public PossessionSetActive {
public:
    enum class Comparison { MinAmount, MaxAmount, Equal, NotEqual, TutorialHand };

    static void Describe(Type<PossessionSetActiveByAmount>& type);

    bool Active() const override;
    ScriptableWithID* Value() const { return _value; }
    void SetValue(ScriptableWithID* value);

    int CompareTo = 0;

private:
    void OnEnable() override;
    void OnPossessionValueChanged(ScriptableWithID& changed, const Possession&) override;

    Ref<ScriptableWithID> _value;
    Comparison _comparison = Comparison::MinAmount;
};

// Tests whether anything of some kinds is held, or is new: what the "new" badges use.
class PossessionSetActiveByType final : public PossessionSetActive {
public:
    enum class Cause { None, New, Old, Any };
    enum class Type { ANY, Actor, Currency, Cosmetics, Decor, Help, Level, Cutscene };

    static void Describe(bb::Type<PossessionSetActiveByType>& type);

    bool Active() const override;

private:
    void OnFirstFrame() override { Apply(); }
    bool PassesCause(int amount) const;
    bool PassesTypes(const ScriptableWithID& info) const;

    Cause _cause = Cause::New;
    std::vector<Type> _types;
};

// Lets a price on the screen look different while the player holds less than it asks: the possession switch on its
// object, when the content gives it one, compares what they hold of the currency with the price, and follows each
// change.
void ShowWhetherAffordable(const Object& shown, ScriptableWithID* currency, int price);

} // namespace bb
