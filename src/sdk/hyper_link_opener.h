#pragma once

#include "engine/scene/component.h"

namespace coilrun {

struct PointerEvent;

/// On a label with link tags: a tap on a link opens its id as an address.
class HyperLinkOpener : public Component {
private:
    void Wake() override;
    void OnPointerClick(const PointerEvent& event) const;
};

}  // namespace coilrun
