/*
 * Declares factories that put off making an adapter until a mediation has been chosen. They hold
 * no state, so copies of a settings entry can share one const instance.
 */
#pragma once

#include <memory>

#include "sdk/ads/mediation_adapter.h"

namespace coilrun {

/// Makes the adapter of one mediation.
class MediationInstantiatorBase {
public:
    virtual ~MediationInstantiatorBase() = default;
    virtual std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const = 0;
};

class FakeMediationInstanciator final : public MediationInstantiatorBase {
public:
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const override;
};

// The settings pick this class by its type name as text, so renaming it can break shipped
// settings.
class AdMobMediationInstanciator final : public MediationInstantiatorBase {
public:
    std::unique_ptr<IMediationAdapter> CreateMediationAdapter() const override;
};

}  // namespace coilrun
