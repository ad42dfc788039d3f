/*
 * Passes the clicks that `UIControl` lets through on to subscribers.
 */
#pragma once

#include "engine/ui/ui_control.h"

namespace coilrun {

class UIButton : public UIControl {
public:
    Event<> onClick;

private:
    void OnClick() override { onClick.Raise(); }
};

}  // namespace coilrun
