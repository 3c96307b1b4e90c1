/*
 * Compares the pairs that touch after a step with the remembered ones and sends enter and exit
 * messages for the difference. Ended pairs leave the list at once and wait in a queue, while a new
 * pair joins the list just before it is told. Handlers may therefore switch colliders off midway:
 * Forget then only queues the ends, and the loop that was already telling delivers them.
 */
#include "engine/physics/simulation/ContactBook.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Lifecycle.h"

namespace bb {

namespace {

bool IsOn(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled();
}

void TellObject(Object& object, const Collision& contact, bool isTrigger, bool begins) {
    if (isTrigger) {
        begins ? Lifecycle::SendTriggerEnter(object, contact.Other) : Lifecycle::SendTriggerExit(object, contact.Other);
    } else {
        begins ? Lifecycle::SendCollisionEnter(object, contact) : Lifecycle::SendCollisionExit(object, contact);
    }
}

void TellSide(const Collision& contact, bool isTrigger, bool begins) {
    // Looked up before anything is told, because a handler could move the collider under another
    // body.
    Object& carrier = contact.Own.ContactObject();
    TellObject(contact.Own.GetObject(), contact, isTrigger, begins);
    // A collider on the body's own object would otherwise hear everything twice.
    if (&carrier != &contact.Own.GetObject()) {
        TellObject(carrier, contact, isTrigger, begins);
    }
}

} // namespace

// Whether it is a trigger pair is settled here, so an end is told as the same kind as its
// beginning. The fixed order makes (a, b) and (b, a) equal.
ContactPair::ContactPair(Collider& a, Collider& b) : First(&a), Second(&b), IsTrigger(a.IsTrigger() || b.IsTrigger()) {
    if (Second < First) {
        std::swap(First, Second);
    }
}

bool ContactPair::operator<(const ContactPair& other) const {
    return First == other.First ? Second < other.Second : First < other.First;
}

std::vector<Collider*> ContactBook::PartnersOf(const Collider& collider) const {
    std::vector<Collider*> partners;
    for (const ContactPair& pair : _pairs) {
        if (pair.First.Get() == &collider) {
            partners.push_back(pair.Second);
        } else if (pair.Second.Get() == &collider) {
            partners.push_back(pair.First);
        }
    }
    return partners;
}

void ContactBook::Update(std::vector<ContactPair> touching) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    // Equality looks at the two colliders alone, so a contact that merely slides to another point
    // changes nothing.
    if (touching == _pairs) {
        return;
    }
    std::vector<ContactPair> begun;
    // With pairs A and B remembered and B and C touching, C has begun, A has ended and B stays.
    std::set_difference(touching.begin(), touching.end(), _pairs.begin(), _pairs.end(), std::back_inserter(begun));
    std::set_difference(_pairs.begin(), _pairs.end(), touching.begin(), touching.end(), std::back_inserter(_ended));
    // Pairs that go on keep their old entry, and with it the point where they first touched.
    std::erase_if(_pairs,
                  [&](const auto& pair) { return !std::binary_search(touching.begin(), touching.end(), pair); });
    TellEnds();

    // An earlier handler may have switched a collider off; its contacts then never begin.
    for (const ContactPair& pair : begun) {
        if (IsOn(pair.First) && IsOn(pair.Second)) {
            // Goes in at its sorted place, which the set operations above rely on. It must be
            // there before it is told, so that a handler sees the partner and Forget can end the
            // pair.
            _pairs.insert(std::lower_bound(_pairs.begin(), _pairs.end(), pair), pair);
            Tell(pair, true);
            // Ends caused by this beginning are told before the next pair begins.
            TellEnds();
        }
    }
}

void ContactBook::Forget(const Collider& collider) {
    const auto involves = [&](const ContactPair& pair) {
        return pair.First.Get() == &collider || pair.Second.Get() == &collider;
    };
    std::copy_if(_pairs.begin(), _pairs.end(), std::back_inserter(_ended), involves);
    std::erase_if(_pairs, involves);
    TellEnds();
}

// An end caused by a handler waits until both sides have heard what is being told.
void ContactBook::TellEnds() {
    while (!_isTelling && !_ended.empty()) {
        // Copied, because the entry is removed before its handlers run and they may add more to
        // the queue.
        const ContactPair pair = _ended.front();
        _ended.pop_front();
        Tell(pair, false);
    }
}

void ContactBook::Tell(const ContactPair& pair, bool begins) {
    if (!pair.First || !pair.Second) {
        return;
    }
    _isTelling = true;
    const std::optional<Vec2> point = begins ? pair.Point : std::nullopt;
    TellSide({*pair.First, *pair.Second, point}, pair.IsTrigger, begins);
    TellSide({*pair.Second, *pair.First, point}, pair.IsTrigger, begins);
    _isTelling = false;
}

} // namespace bb
