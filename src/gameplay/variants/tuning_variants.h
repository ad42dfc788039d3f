#pragma once

#include "kits/abtest/ab_test_base.h"

// Local A/B tests of the snake's and the fury's tuning. Each puts back at its end what it replaced.

namespace coilrun {

class BallMovementManager;
class FuryManager;

/// These note the tuning when they wake, which must be before the test manager does.
class ABTest_Movement : public ABTestBase {
public:
    Ref<BallMovementManager> ballMovementManager;
};

/// The snake gains a step of speed for fewer points.
class ABTest_AccelerationUp : public ABTest_Movement {
public:
    int accelerationStepValue = 25;

private:
    void Wake() override;
    void OnTestStart() override;
    void OnTestEnd() override;

    int accelerationStepValueSave = 0;
};

/// The snake starts faster, and reaches its top speed in fewer steps of about the same size.
class ABTest_InitialSpeedUp : public ABTest_Movement {
public:
    float initalSpeed = 6.5f;

private:
    void Wake() override;
    void OnTestStart() override;
    void OnTestEnd() override;

    float initialSpeedSave = 0;
    int initialStepCount = 0;
    float initialAccelerationByStep = 0;
};

class ABTest_SnakeControlSpeed : public ABTest_Movement {
public:
    /// World units for each centimetre that the finger travels.
    float snakeControlSpeed = 1;

private:
    void Wake() override;
    void OnTestStart() override;
    void OnTestEnd() override;

    float snakeControlSpeedSave = 0;
};

class ABTest_Fury : public ABTestBase {
public:
    Ref<FuryManager> furyManager;
};

class ABTest_FuryAvailable : public ABTest_Fury {
    void OnTestStart() override;
    void OnTestEnd() override;

    bool furyAvailableSave = false;
};

/// Only marks its cohort: the values of fury blocks come from the remote settings.
class ABTest_FuryParameters : public ABTest_Fury {
    void OnTestStart() override;
    void OnTestEnd() override;
};

class ABTest_FuryVibration : public ABTest_Fury {
    void OnTestStart() override;
    void OnTestEnd() override;

    bool useVibrationWhenInFury_Save = false;
};

}  // namespace coilrun
