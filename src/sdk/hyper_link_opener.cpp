/*
 * Subscribes to clicks on its own object and asks the label there for a link at the tapped point;
 * a tap beside the links does nothing.
 */
#include "sdk/hyper_link_opener.h"

#include "engine/host/host.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace coilrun {

void HyperLinkOpener::Wake() {
    PointerTarget::On(Object()).onClick.Subscribe(this, &HyperLinkOpener::OnPointerClick);
}

void HyperLinkOpener::OnPointerClick(const PointerEvent& event) const {
    if (const auto address = Object().Require<Label>().LinkAt(event.position))
        Host::Current().OpenAddress(*address);
}

}  // namespace coilrun
