/*
 * Follows a button's events and turns them into `SetUp` and `SetDown`, holding back the down look
 * for `downDelay`. `Initialize` subscribes and shows the current state; `Update` runs the
 * countdown.
 */
#include "kits/button/listeners/button_renderer.h"

#include "engine/core/time.h"

namespace coilrun {

void ButtonRenderer::Update() {
    if (!waitForDown) return;
    waitTimeRemainingBeforeDown -= Time::Delta();
    if (waitTimeRemainingBeforeDown > 0) return;
    waitForDown = false;
    SetDown();
}

void ButtonRenderer::Initialize() {
    // Drops the earlier subscriptions first, since this can run again with another button;
    // `followed` remembers which one they belong to.
    StopFollowing();
    followed = button;
    if (!button) return;
    button->onUp.Subscribe(this, &ButtonRenderer::OnUp);
    button->onDown.Subscribe(this, &ButtonRenderer::OnDown);
    if (!button->Enabled()) return;
    if (button->Pressed()) {
        OnDown();
    } else {
        OnUp();
    }
}

void ButtonRenderer::StopFollowing() {
    waitForDown = false;
    if (!followed) return;
    followed->onUp.Unsubscribe(this);
    followed->onDown.Unsubscribe(this);
}

void ButtonRenderer::OnDown() {
    // With a delay of 0.25 and frames of 0.125, the second update reaches 0 and shows the press.
    // An `OnUp` before that clears the wait.
    waitForDown = downDelay > 0;
    waitTimeRemainingBeforeDown = downDelay;
    if (!waitForDown) SetDown();
}

void ButtonRenderer::OnUp() {
    waitForDown = false;
    SetUp();
}

}  // namespace coilrun
