#pragma once

#include "engine/host/application.h"

namespace coilrun {

/// The one of three values that is meant for the running platform.
template <class T>
T ForPlatform(const T& other, const T& ios, const T& android) {
    const Platform platform = Application::RunningPlatform();
    if (platform == Platform::Android) return android;
    return platform == Platform::Ios ? ios : other;
}

}  // namespace coilrun
