#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/simulation/ContactBook.h"
#include "engine/physics/simulation/ShapeIndex.h"

struct b2BodyDef;

namespace bb {

// Keeps Box2D in step with the scene. Box2D resolves the solids; triggers are found by asking the index around
// each collider that has a body, so static ones cost nothing however many there are.
class Simulation final : private b2ContactFilter {
public:
    static Simulation& Shared();
    static void Reset();

    Simulation();

    void Step();
    void ShowPoses();

    b2World& World() { return _world; }
    const ContactBook& Contacts() const { return _contacts; }
    // Up to date with every change made to the scene so far.
    const ShapeIndex& Index();

    b2Body* Add(Body& body, const b2BodyDef& definition);
    void Remove(Body& body);

    // The collider is placed again before the next step or query.
    void MarkStale(Collider& collider);
    void NoticeMove(Collider& collider);
    void Remove(Collider& collider);

    // The body whose simulated pose is being written to its object right now, or none.
    const Body* PoseWriter() const { return _poseWriter; }
    template <class Write>
    void WriteAs(const Body& body, Write write) {
        const Body* outer = std::exchange(_poseWriter, &body);
        write();
        _poseWriter = outer;
    }

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void CatchUp();
    void Place(Collider& collider);
    void AddFixtures(Placement& placement);
    void Unplace(const Collider& collider);
    void MoveCarried();
    std::vector<ContactPair> FindContacts();
    void AddOverlaps(const Placement& placement, std::vector<ContactPair>& touching) const;
    bool GoesOn(const ContactPair& pair) const;
    const Placement* PlacementOf(const Collider* collider) const;

    b2World _world;
    ShapeIndex _index;
    ContactBook _contacts;
    std::vector<Body*> _bodies;
    std::unordered_map<const Collider*, Placement> _placements;
    std::vector<Placement*> _carried;
    std::vector<Ref<Collider>> _stale;
    const Body* _poseWriter = nullptr;
};

} // namespace bb
