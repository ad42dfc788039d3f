#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

class Ball;
class Block;
struct Contact;

/// Turns a head that presses on its block from below into hits.
class Block_Collider : public Component {
public:
    /// Raised after every accepted hit.
    static inline Event<> OnAnyBlockHit;

    Ref<Block> block;

private:
    void Wake() override;
    void OnContact(const Contact& contact);
    void DecideBlocking(const Contact& contact, bool& blocking);
    /// The ball that may hit the block through this contact, if any.
    static Ball* Hitter(const Contact& contact);
};

}  // namespace coilrun
