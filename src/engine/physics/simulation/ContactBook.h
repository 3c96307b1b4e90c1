#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bb {

class Collider;

// Two colliders that touch, the older one first.
struct ContactPair {
    ContactPair(Collider& a, Collider& b);

    bool operator==(const ContactPair& other) const { return First == other.First && Second == other.Second; }
    bool operator<(const ContactPair& other) const;

    Ref<Collider> First;
    Ref<Collider> Second;
    bool IsTrigger;
    std::optional<Vec2> Point;
};

// Remembers which colliders touch, and tells their objects of each beginning and each end exactly once.
class ContactBook {
public:
    const std::vector<ContactPair>& Pairs() const { return _pairs; }
    std::vector<Collider*> PartnersOf(const Collider& collider) const;

    // Takes what touches after a step, in any order and with repeats. Ends are told before beginnings.
    void Update(std::vector<ContactPair> touching);
    // Ends every contact of a collider that is switched off.
    void Forget(const Collider& collider);

private:
    void TellEnds();
    void Tell(const ContactPair& pair, bool begins);

    std::vector<ContactPair> _pairs; // sorted
    std::deque<ContactPair> _ended;
    bool _isTelling = false;
};

} // namespace bb
