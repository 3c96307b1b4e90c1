#pragma once

#include "engine/scene/Component.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

// A row of visuals that fill, one after another, up to an amount.
class CompletionDisplay final : public Component {
public:
    struct Visual {
        static void Describe(Type<Visual>& type) { type.Field("Objects", &Visual::Objects); }

        std::vector<Ref<Object>> Objects;
    };

    static void Describe(Type<CompletionDisplay>& type);

    const std::vector<Visual>& Visuals() const { return _visuals; }
    void SetAmount(int amount);

private:
    void OnEnable() override;
    Routine Reveal();

    bool _startOnEnable = true;
    Ref<ValueInt> _value;
    // Copied into each visual as its turn comes.
    Ref<Object> _template;
    float _delay = 0.7f;
    float _intervals = 0.4f;
    std::vector<Visual> _visuals;
    bool _first = true;
    int _amount = 0;
};

} // namespace bb
