#pragma once

#include "engine/scene/Component.h"

namespace bb {

// Draws anew which of a chunk's optional objects show, each time the chunk is laid.
class EndlessChunkContent final : public Component {
public:
    // Alternatives, of which at most one shows.
    class Content {
    public:
        // Multiplied scales the chance by the level's multiplier; None shows nothing.
        enum class Pick { None, Default, Multiplied };

        static void Describe(Type<Content>& type);

        void Init();
        // Remembers where one of the objects stands, to put it back there each time it shows.
        void InitGO(int index);
        void Enable() const;

    private:
        // -1 for none.
        int GetIndex() const;
        void ResetGO(int index) const;

        float _chance = 0;
        Pick _pick = Pick::Default;
        // The chosen object's children are switched on too.
        bool _children = false;
        std::vector<Ref<Object>> _gos;

        std::vector<Vec2> _initialPositions;
    };

    static void Describe(Type<EndlessChunkContent>& type);

    void EnableContent() const;

private:
    void OnWake() override;
    void OnEnable() override { EnableContent(); }

    std::vector<Content> _content;
};

// Brings back the children that were switched off in the chunk's last pass.
class EndlessChunkAutoActivate final : public Component {
    void OnEnable() override;
};

} // namespace bb
