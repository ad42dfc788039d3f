#include "kits/skin/applicators.h"

#include <string_view>

#include "kits/localisation/localisation.h"

namespace coilrun {

void SkinItemApplicator_LocalisedStringBase::OnStringChange(const std::string& value) {
    constexpr std::string_view marker = "XXX";
    std::string id = localisationItemIDFormat;
    for (auto at = id.find(marker); at != std::string::npos; at = id.find(marker, at + value.size())) {
        id.replace(at, marker.size(), value);
    }
    OnLocalisedStringChange(Localisation::GetString(id));
}

}  // namespace coilrun
