#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "foundation/Values/ScriptableValue.h"

namespace bb {

class ScriptableWithID;

// The run as it was at the remembered checkpoint: place, time, gains and token letters. It lives in memory only.
class CheckpointSave {
public:
    static void Describe(Type<CheckpointSave>& type);

    void Save(Vec2 position);
    // Keeps the letters.
    void Reset();
    // Puts the remembered run back into the statistics.
    void LoadOnStatisticsDataReset() const;
    // Compares x only.
    bool IsTheSame(Vec2 position) const;

    bool IsReached = false;
    Vec2 Position{};
    float ElapsedTime = 0;
    std::string Tokens;
    OrderedMap<Ref<ScriptableWithID>, int> Values;

private:
    Ref<ValueString> _tokenValue;
    Ref<ValueInt> _penalize; // seconds added by each continue
    std::vector<Ref<ScriptableWithID>> _saveValues;
};

} // namespace bb
