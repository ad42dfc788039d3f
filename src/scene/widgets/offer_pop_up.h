#pragma once

#include <string>
#include <string_view>

#include "progression/offers/placement_pop_up.h"
#include "scene/widgets/widget.h"

namespace coilrun {

/// A fan of soft rays to go behind a prize. It does not turn by itself.
Widget LightRays(Widget parent, float size);

/// The look of an offer: over a dim, a titled card with a prize in front of light rays, a video button and a
/// quiet way to decline.
struct OfferCard {
    static constexpr Vec2 size{820, 1200};
    static constexpr Vec2 prizeSize{700, 640};

    /// The dim, with all the rest below it. It starts inactive.
    Widget root;
    Widget card;
    Widget rays;
    /// Empty, of `prizeSize`: put what is on offer here.
    Widget prize;
    Widget get;
    Widget no;

    /// Adds the pop-up component that grows the card, turns the rays and asks for the video.
    template <class Animated = PlacementPopUp>
    Animated& Animate() const {
        auto& popUp = root.Add<Animated>();
        Wire(popUp);
        return popUp;
    }

    void Wire(PlacementPopUp& popUp) const;
};

/// Its buttons are named "<name>.Get" and "<name>.No".
OfferCard MakeOfferCard(Widget layer, const std::string& name, std::string_view title,
                        std::string_view accept = "Get it");

}  // namespace coilrun
