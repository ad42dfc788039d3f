#pragma once

#include <memory>
#include <vector>

#include "engine/host/host.h"

namespace coilrun {

/// Mono samples at the host's rate.
struct AudioClip {
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / Host::sampleRate; }
};

using SharedClip = std::shared_ptr<const AudioClip>;

}  // namespace coilrun
