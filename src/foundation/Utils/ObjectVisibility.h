#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace bb {

// Marks an aid for level designers: it shows in a level's picture, but not in the game.
class HideInPlayMode final : public Component {
private:
    void OnFirstFrame() override { GetObject().SetActive(false); }
};

// Shows its object only in debug builds, or, inverted, only in release builds.
class HideInReleaseBuild final : public Component {
public:
    static void Describe(Type<HideInReleaseBuild>& type);

private:
    void OnFirstFrame() override;

    bool _inverted = false;
};

// Shows its object only on desktops.
class HideOnMobileDevices final : public Component {
public:
    static bool CheckIfOnCorrectPlatform();

private:
    void OnFirstFrame() override { GetObject().SetActive(CheckIfOnCorrectPlatform()); }
};

// Lets one designer event switch a whole list of objects.
class EntityObjectToggleActive final : public Component {
public:
    static void Describe(Type<EntityObjectToggleActive>& type);

    void ToggleObjects();

private:
    std::vector<Ref<Object>> _objects;
    bool _active = false;
};

} // namespace bb
