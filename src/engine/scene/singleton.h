#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

/// Mixed into a component of which a scene has one: `class Spawner : public Component, public
/// Singleton<Spawner>`. The slot empties by itself when its holder is destroyed.
template <class T>
class Singleton {
public:
    /// Null while no instance is awake.
    static T* Instance() { return instance; }

protected:
    enum class OnDuplicate { Warn, StaySilent };

    /// Call at wake. When the slot is taken, this instance destroys its own object and the answer is false.
    bool ClaimInstance(OnDuplicate onDuplicate = OnDuplicate::Warn) {
        T& self = static_cast<T&>(*this);
        if (!instance) instance = self;
        if (instance == &self) return true;
        if (onDuplicate == OnDuplicate::Warn) Log::Warning("A singleton can only be instantiated once!");
        self.Object().Destroy();
        return false;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace coilrun
