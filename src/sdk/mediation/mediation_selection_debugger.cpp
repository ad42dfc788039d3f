/*
 * Fills a debug page with the cached mediation, a button per known type and one that clears the
 * choice. A press stores the choice and refreshes the page, so the label shows it at once.
 */
#include "sdk/mediation/mediation_selection_debugger.h"

#include "sdk/mediation/mediation_config.h"

namespace coilrun {

void MediationSelectionDebugger::SetupScreen(Debugger::Screen& screen) {
    screen.Label("Cached Mediation", [] {
        const std::optional<MediationType> cached = MediationConfigLocalCache::CachedMediation();
        return cached ? NameOf(*cached) : "None";
    });
    const auto addChoice = [&screen](std::string label, std::optional<MediationType> type) {
        // The reference to the screen is sound because the screen itself stores these buttons.
        screen.Button(std::move(label), [&screen, type] {
            MediationConfigLocalCache::SetCachedMediation(type);
            screen.RefreshWidgets();
        });
    };
    for (const MediationType type : mediationTypes) addChoice(NameOf(type), type);
    addChoice("Clear", std::nullopt);
}

}  // namespace coilrun
