#pragma once

#include "engine/scene/singleton.h"
#include "kits/pool/pool.h"

namespace coilrun {

/// A scene's one pool of a kind of item: `class BallFactory : public Factory<BallFactory, Ball>`.
template <class Self, class T>
class Factory : public Pool<T>, public Singleton<Self> {
public:
    /// The parent of every item lent; the top level when empty.
    Ref<SceneObject> root;

    T& Create() {
        return Create([](T&) {});
    }

    /// Lends an item once `prepare` has set the fields that its activation hooks read.
    template <class Prepare>
    T& Create(Prepare&& prepare) {
        T& item = this->CreatePoolInstance(prepare);
        item.Object().SetParent(root);
        return item;
    }

protected:
    void Wake() override {
        if (this->ClaimInstance()) Pool<T>::Wake();
    }
};

}  // namespace coilrun
