/*
 * Steps the Box2D world and keeps it matched to the scene. Changed colliders wait in a list until
 * CatchUp places them, which happens before a step, a showing of poses or a query. Placing cuts a
 * collider into shapes, enters them in the index and, for solids, makes fixtures that point back
 * to the placement. After a step the index follows the bodies, and the contacts are gathered from
 * Box2D, from trigger overlaps and from earlier pairs that still hold.
 */
#include "engine/physics/simulation/Simulation.h"

#include <memory>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"

namespace bb {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// Empty until Reset has run, so Reset must come before the first call of Shared. A later Reset
// ends the life of references handed out before it.
std::unique_ptr<Simulation> shared;

const Placement& PlacementBehind(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<const Placement*>(fixture->GetUserData().pointer);
}

// Two colliders without a body both have a null carrier, so they count as equal here and do not
// meet, just like two colliders of one body.
bool MayMeet(const Placement& a, const Placement& b) {
    return a.Carrier != b.Carrier && CollisionMatrix::Meet(a.Layer, b.Layer);
}

} // namespace

Simulation& Simulation::Shared() {
    return *shared;
}

void Simulation::Reset() {
    shared = std::make_unique<Simulation>();
}

Simulation::Simulation() : _world({0, -Physics::GRAVITY}) {
    _world.SetContactFilter(this);
}

void Simulation::Step() {
    CatchUp();
    for (Body* body : _bodies) {
        body->BeforeStep();
    }
    _world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Body* body : _bodies) {
        body->AfterStep();
    }
    // The index must hold the poses after the step before FindContacts asks it for overlaps.
    MoveCarried();
    _contacts.Update(FindContacts());
}

void Simulation::ShowPoses() {
    CatchUp();
    for (Body* body : _bodies) {
        body->ShowPose(Time::FixedFraction());
    }
}

const ShapeIndex& Simulation::Index() {
    CatchUp();
    return _index;
}

b2Body* Simulation::Add(Body& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    // Place skips a collider whose body has no handle yet. Marking it here gets it placed at the
    // next catch-up, under the new body.
    for (Collider* collider : body.GetObject().GetAllInChildren<Collider>()) {
        MarkStale(*collider);
    }
    return _world.CreateBody(&definition);
}

void Simulation::Remove(Body& body) {
    // Loops over a copy, because Unplace takes entries out of _carried. The placements must go
    // before the body does: Unplace still uses its handle, and destroying the body would destroy
    // the fixtures they point to.
    for (const Placement* placement : std::vector(_carried)) {
        if (placement->Carrier == &body) {
            MarkStale(*placement->Owner);
            Unplace(*placement->Owner);
        }
    }
    std::erase(_bodies, &body);
    _world.DestroyBody(body._handle);
}

void Simulation::MarkStale(Collider& collider) {
    // The flag keeps a collider from being queued twice. CatchUp clears it.
    if (!std::exchange(collider._isStale, true)) {
        _stale.emplace_back(&collider);
    }
}

void Simulation::NoticeMove(Collider& collider) {
    // A body's own motion carries its colliders along unchanged.
    if (!_poseWriter) {
        MarkStale(collider);
    }
}

void Simulation::Remove(Collider& collider) {
    Unplace(collider);
    // GoesOn keeps a pair when one side has no placement, so without this the pairs of a removed
    // collider would live on.
    _contacts.Forget(collider);
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return MayMeet(PlacementBehind(a), PlacementBehind(b));
}

void Simulation::CatchUp() {
    bool teleported = false;
    for (Body* body : _bodies) {
        // The operator does not short-circuit, so FollowObject runs for every body even after one
        // has reported a move.
        teleported |= body->FollowObject();
    }
    if (teleported) {
        MoveCarried();
    }
    // The list is taken out first, so a collider marked stale during placing goes into a new list
    // and does not disturb this loop.
    for (Collider* collider : std::exchange(_stale, {})) {
        if (collider) {
            collider->_isStale = false;
            Place(*collider);
        }
    }
}

void Simulation::Place(Collider& collider) {
    Body* carrier = collider.AttachedBody();
    if (!collider.IsActiveAndEnabled() || (carrier && !carrier->_handle)) {
        Unplace(collider);
        return;
    }
    const Object& anchor = collider.ContactObject();
    // With a body, the outline is relative to the anchor's position and rotation; without one, to
    // its position alone, so the rotation ends up in the outline. The scale is left out of the
    // frame and so stays in the outline too. With an unrotated anchor at (10, 0), a collider at
    // (12, 1) is offset by (2, 1).
    const Affine frame = Affine::From(anchor.Position(), carrier ? anchor.Rotation() : 0, {1, 1});
    Outline outline = collider.OutlineAt(frame.Inverse() * collider.Place());
    const Placement* old = PlacementOf(&collider);
    // Keeping the old fixtures also keeps their Box2D contacts. A collider without a body cannot
    // be skipped this way: its outline may match although its frame has moved.
    if (old && carrier && old->Carrier == carrier && old->Layer == collider.Layer() && old->Source.Matches(outline)) {
        return;
    }
    Unplace(collider);

    // Elements of an unordered_map stay where they are when it grows, so fixtures, pieces and
    // _carried can hold this address until Unplace erases the entry.
    Placement& placement = _placements[&collider];
    placement.Owner = &collider;
    placement.Carrier = carrier;
    placement.Frame = carrier ? carrier->_handle->GetTransform() : b2Transform(ToBox2D(frame.Origin), b2Rot(0));
    placement.Layer = collider.Layer();
    placement.IsTrigger = collider.IsTrigger();
    for (const Shape& shape : CutIntoShapes(outline)) {
        placement.Pieces.push_back({shape, &placement});
    }
    placement.Source = std::move(outline);
    // A collider scaled to nothing gives no pieces either, but is not worth a warning.
    if (placement.Pieces.empty() && collider.Place().Determinant() != 0) {
        Log::Warning("The collider of {} is too small or has a wrong number of points.", collider.GetObject().Path());
    }
    _index.Add(placement);
    if (carrier) {
        _carried.push_back(&placement);
    }
    if (!placement.IsTrigger) {
        AddFixtures(placement);
    }
}

void Simulation::AddFixtures(Placement& placement) {
    b2BodyDef fixedInPlace;
    fixedInPlace.position = placement.Frame.p;
    // A solid without a body gets a static one of its own, at its position and with no angle, as
    // the rotation is already in the outline.
    placement.Handle = placement.Carrier ? placement.Carrier->_handle : _world.CreateBody(&fixedInPlace);

    b2FixtureDef definition;
    definition.friction = std::max(placement.Owner->_friction, 0.f);
    definition.density = placement.Carrier ? 1 : 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&placement);
    for (Placement::Piece& piece : placement.Pieces) {
        definition.shape = AsBox2D(piece.Primitive);
        piece.Fixture = placement.Handle->CreateFixture(&definition);
    }
    if (placement.Carrier) {
        // Comes after the loop because Box2D works out the mass again from the density as fixtures
        // are added.
        placement.Carrier->ApplyMass();
        placement.Handle->SetAwake(true);
    }
}

void Simulation::Unplace(const Collider& collider) {
    const auto found = _placements.find(&collider);
    if (found == _placements.end()) {
        return;
    }
    Placement& placement = found->second;
    _index.Remove(placement);
    std::erase(_carried, &placement);
    // The fixtures are taken off a body that belongs to a Body, while a static one made by
    // AddFixtures goes as a whole. A trigger has no handle and needs neither.
    if (placement.Handle && placement.Carrier) {
        for (const Placement::Piece& piece : placement.Pieces) {
            placement.Handle->DestroyFixture(piece.Fixture);
        }
        placement.Carrier->ApplyMass();
    } else if (placement.Handle) {
        _world.DestroyBody(placement.Handle);
    }
    // Must stay last: the reference used above points into this entry.
    _placements.erase(found);
}

void Simulation::MoveCarried() {
    for (Placement* placement : _carried) {
        _index.Move(*placement, placement->Carrier->_handle->GetTransform());
    }
}

std::vector<ContactPair> Simulation::FindContacts() {
    std::vector<ContactPair> touching;
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes overlap without the shapes touching. Several
        // pieces of one collider can touch the same other, so a pair may be added more than once.
        if (contact->IsTouching()) {
            touching.emplace_back(*PlacementBehind(contact->GetFixtureA()).Owner,
                                  *PlacementBehind(contact->GetFixtureB()).Owner);
            if (contact->GetManifold()->pointCount > 0) {
                b2WorldManifold manifold;
                contact->GetWorldManifold(&manifold);
                touching.back().Point = Vec2{manifold.points[0].x, manifold.points[0].y};
            }
        }
    }
    for (const Placement* placement : _carried) {
        AddOverlaps(*placement, touching);
    }
    for (const ContactPair& pair : _contacts.Pairs()) {
        if (std::find(touching.begin(), touching.end(), pair) == touching.end() && GoesOn(pair)) {
            touching.push_back(pair);
        }
    }
    return touching;
}

void Simulation::AddOverlaps(const Placement& placement, std::vector<ContactPair>& touching) const {
    const auto triggers = [&](const Placement& other) {
        // Pairs of two solids are left to Box2D's own contact list.
        return (placement.IsTrigger || other.IsTrigger) && MayMeet(placement, other);
    };
    std::vector<const Placement*> found;
    for (const Placement::Piece& piece : placement.Pieces) {
        _index.FindOverlaps(*AsBox2D(piece.Primitive), placement.Frame, triggers, found);
    }
    for (const Placement* other : found) {
        touching.emplace_back(*placement.Owner, *other->Owner);
    }
}

// Whether a contact that this step did not report holds all the same: one of the bodies is not simulated, or Box2D
// has dropped the contact of two solids over a change of type although they still touch.
bool Simulation::GoesOn(const ContactPair& pair) const {
    const Placement* first = PlacementOf(pair.First);
    const Placement* second = PlacementOf(pair.Second);
    if (!first || !second) {
        return true;
    }
    // Trigger overlaps are searched for afresh at every step, so one that was not found is over.
    if (pair.IsTrigger || !MayMeet(*first, *second)) {
        return false;
    }
    // MayMeet has ruled out two colliders without a body, so after the swap the first one has a
    // carrier.
    if (!first->Carrier) {
        std::swap(first, second);
    }
    const auto isSecond = [&](const Placement& other) { return &other == second; };
    std::vector<const Placement*> found;
    for (const Placement::Piece& piece : first->Pieces) {
        _index.FindOverlaps(*AsBox2D(piece.Primitive), first->Frame, isSecond, found);
    }
    return !found.empty();
}

const Placement* Simulation::PlacementOf(const Collider* collider) const {
    const auto found = _placements.find(collider);
    return found == _placements.end() ? nullptr : &found->second;
}

} // namespace bb
