#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "kits/pool/pool_instance.h"

namespace coilrun {

/// Lends inactive copies of a model, the one handed back last first. It grows on demand and never shrinks.
template <class T>
class Pool : public PoolBase {
public:
    Ref<T> model;
    /// How many copies are made at wake, and from then on how many exist.
    int size = 0;

    /// Activates a copy for the caller to place.
    T& CreatePoolInstance() {
        return CreatePoolInstance([](T&) {});
    }

    /// Activates a copy once `prepare` has set the fields that its activation hooks read.
    template <class Prepare>
    T& CreatePoolInstance(Prepare&& prepare) {
        T& instance = Take();
        instance.SetPoolInstanceIsDestroyed(false);
        prepare(instance);
        instance.Object().SetActive(true);
        return instance;
    }

    void DestroyPoolInstance(PoolInstance& instance) override {
        if (!instance.CanDestroy()) return;
        PoolBase::DestroyPoolInstance(instance);
        destroyed.emplace_back(static_cast<T&>(instance));
    }

protected:
    void Wake() override {
        model->canDestroy = false;
        model->Object().SetActive(false);
        model->SetPoolInstanceIsDestroyed(true);
        for (int i = 0; i < size; ++i) DestroyPoolInstance(MakeCopy());
    }

private:
    T& Take() {
        while (!destroyed.empty()) {
            T* instance = destroyed.back();
            destroyed.pop_back();
            if (!instance) continue;
            if (!instance->PoolInstanceIsDestroyed())
                Log::Error("Pop an active object : {}", instance->Describe());
            return *instance;
        }
        ++size;
        return MakeCopy();
    }

    T& MakeCopy() {
        T& copy = model->Object().Clone(&Object()).template Require<T>();
        copy.Initialize(*this);
        return copy;
    }

    std::vector<Ref<T>> destroyed;
};

}  // namespace coilrun
