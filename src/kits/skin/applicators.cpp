/*
 * Builds a text id from a skin item's string and hands on the localised text.
 */
#include "kits/skin/applicators.h"

#include "kits/localisation/localisation.h"
#include "kits/localisation/placeholders.h"

namespace coilrun {

void SkinItemApplicator_LocalisedStringBase::OnStringChange(const std::string& value) {
    std::string id = localisationItemIDFormat;
    // The format "SKIN_XXX" and the value "Lava" give "SKIN_Lava"; a copy is changed, so the
    // format can serve again.
    ReplaceAll(id, "XXX", value);
    OnLocalisedStringChange(Localisation::GetString(id));
}

}  // namespace coilrun
