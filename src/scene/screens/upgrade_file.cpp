/*
 * Copies one named entry of a JSON file into a Bonus, and handles a failure here instead of
 * passing it on to the caller.
 */
#include "scene/screens/upgrade_file.h"

#include "engine/storage/resources.h"
#include "progression/upgrades/bonus.h"
#include "scene/skins/skin_json.h"

namespace coilrun {

void ReadUpgrade(const std::string& entry, Bonus& bonus) {
    using namespace SkinJson;
    const std::string path = "upgrades.json";
    try {
        // An unreadable file stands in as an empty object, so it fails at the lookup, just as a
        // missing entry does.
        const Json json = ParseJson(Resources::Read(path).value_or("{}")).at(entry);
        AllowFields(json, {"name", "description", "levels", "icon"});
        Read(json.at("name"), bonus.bonusName);
        Read(json.at("description"), bonus.description);
        Read(json.at("levels"), bonus.maxAmount);
        Read(json.at("icon"), bonus.bonusSprite);
    } catch (const std::exception& error) {
        Log::Error("{} : {} : {}", path, entry, error.what());
        // Fields read before the failure keep their new values: a bad "icon" still leaves the name
        // and description filled in.
        bonus.maxAmount = 0;
    }
}

}  // namespace coilrun
