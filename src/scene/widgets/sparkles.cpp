/*
 * Scatters gold sprites around the middle of one unsized node and gives each its own tween. An
 * empty list yields just the node.
 */
#include "scene/widgets/sparkles.h"

#include "features/boss_level/boss_level_popup.h"
#include "scene/widgets/basics.h"

namespace coilrun {

Widget Sparkles(Widget parent, std::initializer_list<SparkleSpot> spots) {
    const Widget scatter = Node(parent, "Sparkles");
    for (const SparkleSpot& spot : spots) {
        const Widget sparkle = Art(scatter, Sprite("motifs/sparkle"), Vec2(spot.size))
                                   .At(anchor::centre, {spot.x, spot.y})
                                   .Fadeable();
        sparkle.Get<Image>().color = theme::gold;
        // The tween gets the canvas group of its own sparkle, which `Fadeable` has provided, so
        // each sparkle fades apart from the others.
        sparkle.Add<SparkleTween>().SparkleCanvasGroup = sparkle;
    }
    return scatter;
}

}  // namespace coilrun
