/*
 * Builds an offer's widgets and hands them to the component that animates them. `MakeOfferCard`
 * only makes the look, with the root inactive; `Animate` then adds a pop-up to that root and
 * `Wire` fills in its references.
 */
#include "scene/widgets/offer_pop_up.h"

#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {

Widget LightRays(Widget parent, float size) {
    const Widget rays = Art(parent, Sprite("rays"), Vec2(size)).Named("Rays");
    rays.Get<Image>().color = theme::gold.WithAlpha(0.4f);
    return rays;
}

void OfferCard::Wire(PlacementPopUp& popUp) const {
    popUp.GetButton = get;
    popUp.NoButton = no;
    popUp.background = root;
    popUp.popUp = card;
    popUp.centralPiece = prize;
    popUp.lightRay = rays;
    // The full height of the card, 1200, which the card was also built with.
    popUp.endHeight = size.y;
}

OfferCard MakeOfferCard(Widget layer, const std::string& name, std::string_view title,
                        std::string_view accept) {
    const Widget root = Shade(layer).Named(name).Hidden();
    // The safe area is what pops in, each time that the root is activated, so the card's own scale
    // and size are left to the pop-up component.
    const Widget card = Card(PoppingIn(SafeArea(root)), OfferCard::size, title).Fadeable();
    // No close button to make room for.
    card.Part("Title").Sized({OfferCard::size.x - 100, 110});
    const Vec2 middle{0, 85};
    // Braced initialisers run in order, so the rays are made before the prize and lie behind it.
    // Both share one centre.
    return {.root = root,
            .card = card,
            .rays = LightRays(card, 740).At(anchor::centre, middle),
            .prize = Node(card, "Prize", OfferCard::prizeSize).At(anchor::centre, middle),
            .get = VideoButton(card, name + ".Get", accept, {580, 140}).At(anchor::bottom, {0, 255}),
            .no = QuietButton(card, name + ".No", "No thanks").At(anchor::bottom, {0, 100})};
}

}  // namespace coilrun
