#include "engine/core/check.h"
#include "engine/storage/preferences.h"
#include "fuzz_target.h"
#include "sdk/signals/ozk_signals_helper.h"

namespace coilrun {
namespace {

/// What was read once must be stored in a form that reads back as itself.
template <class Read, class Save>
void CheckStoredForm(std::string_view text, Read read, Save save) {
    Preferences::SetString("key", text);
    save("key", read("key"));
    const std::string once = Preferences::GetString("key");
    save("key", read("key"));
    Check(Preferences::GetString("key") == once, "the history changed on being stored again");
}

}  // namespace

void Fuzz(std::string_view text, HeadlessHost&, Runtime&) {
    CheckStoredForm(text, OzkSignalsHelper::GetAdsSession, OzkSignalsHelper::SaveAdsSession);
    CheckStoredForm(text, OzkSignalsHelper::GetAdsRevenue, OzkSignalsHelper::SaveAdsRevenue);
    CheckStoredForm(text, OzkSignalsHelper::GetAttribution, OzkSignalsHelper::SaveAttribution);
}

}  // namespace coilrun
