#pragma once

#include "engine/scene/Component.h"

namespace bb {

class BiomeInfo;
class Camera;
class Image;
class Sprite;

// Sets the stage for a map: clears the level away, and shows the sky of the group that the current node is in.
class MapUI final : public Component {
public:
    struct MapGroups {
        static void Describe(Type<MapGroups>& type);
        std::string BiomeName() const;

        Ref<bb::BiomeInfo> BiomeInfo;
        Ref<bb::Sprite> Sprite;
        std::vector<Ref<Object>> Nodes;
    };

    static constexpr float FADE_DURATION = 0.3f;

    static void Describe(Type<MapUI>& type);

    // Absent while no map is loaded.
    static inline Ref<Camera> MapUICamera;
    static inline Event<const MapGroups&> OnMapGroupsChanged;

    // Both answer none before any group is current.
    const MapGroups* CurrentMapGroups() const { return _currentMapIndex < 0 ? nullptr : &_mapGroups[_currentMapIndex]; }
    BiomeInfo* CurrentBiomeInfo() const;

private:
    void OnWake() override;
    void OnDestroy() override;
    void ChangeNode(int, Object& position);
    void FadeSkyTo(Sprite* sprite);

    Ref<Camera> _camera;
    Ref<Image> _sky;
    std::vector<MapGroups> _mapGroups;
    int _currentMapIndex = -1;
};

} // namespace bb
