#pragma once

#include "engine/scene/component.h"

namespace coilrun {

class BallSnake;
class WorldText;

/// Shows how many balls follow a snake's head.
class BallSnake_BallCounter : public Component {
public:
    Ref<BallSnake> ballSnake;
    Ref<WorldText> valueTextComponent;
    /// Keeps this object on the head.
    bool place = true;

    int Value() const;

private:
    void LateUpdate() override;
};

}  // namespace coilrun
