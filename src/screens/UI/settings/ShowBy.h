#pragma once

#include "character/Input/ActorInput.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class LevelInfo;

// Base of the components that, when enabled, show a target while a condition holds or, inverted, while it does not.
class ShowBy : public Component {
public:
    static void Describe(Type<ShowBy>& type);

protected:
    virtual bool Holds() const = 0;

private:
    void OnEnable() final;

    Ref<Object> _target;
    std::vector<Ref<Object>> _targets;
    bool _inverted = false;
};

class ShowByLevel : public ShowBy {
public:
    static void Describe(Type<ShowByLevel>& type);

protected:
    Ref<LevelInfo> _levelInfo;
};

class ShowByCompletedLevel final : public ShowByLevel {
    bool Holds() const override;
};

// A boss level also needs its tokens.
class ShowByUnlockedLevel final : public ShowByLevel {
    bool Holds() const override;
};

class ShowByHasCraftingCurrencies final : public ShowBy {
    bool Holds() const override;
};

class ShowByHasEndless final : public ShowBy {
    bool Holds() const override;
};

// Never holds in an edition whose input mode is fixed.
class ShowByInputMode final : public ShowBy {
public:
    static void Describe(Type<ShowByInputMode>& type);

private:
    bool Holds() const override;

    ActorInput::InputMode _inputmode = ActorInput::InputMode::Gestures;
};

// Shows its targets where the input mode can be chosen; elsewhere it hides them and goes back to gestures.
class ShowByCanChangeInputMode final : public Component {
public:
    static void Describe(Type<ShowByCanChangeInputMode>& type);

private:
    void OnEnable() override;

    std::vector<Ref<Object>> _targets;
};

// Holds while a stored preference has a given text; an absent one counts as empty.
class ShowByPreference final : public ShowBy {
public:
    static void Describe(Type<ShowByPreference>& type);

    // An empty text deletes the preference.
    void SetValueTo(const std::string& value) const;
    void SetValueToIfOK(const std::string& value) const;
    void TriggerEventIfOK() const;

private:
    bool Holds() const override;

    Ref<ValueString> _key;
    std::string _showValue;
    DesignerEvent _event;
};

// Shows its target with a bounce, some time after being enabled.
class ShowWithDelay final : public Component {
public:
    static void Describe(Type<ShowWithDelay>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Reveal() const;

    Ref<Object> _target;
    float _delay = 0;
};

} // namespace bb
