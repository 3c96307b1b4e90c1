#pragma once

#include "engine/scene/Component.h"

namespace bb {

class ScriptableWithID;
class Text;

// Shows how much of one item the run has gained.
class StatisticsInfoValueDisplay : public Component {
public:
    static void Describe(Type<StatisticsInfoValueDisplay>& type);

protected:
    void OnWake() override;
    void OnEnable() override;
    void Show(int value) const;

    Ref<ScriptableWithID> _infoValue;
    Ref<Text> _text;
    int _visualAdd = 0;
    std::string _formatting = "{0}";
};

} // namespace bb
