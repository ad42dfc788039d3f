/*
 * Adds three analytics components, two sharing one system object and the third on an object of its
 * own, and hands them no references.
 */
#include "scene/analytics.h"

#include "features/analytics/game_analytics_manager.h"
#include "features/analytics/solvane_analytics.h"
#include "framework/analytics/uni_tamrisk_manager.h"
#include "scene/stage.h"

namespace coilrun {

void BuildAnalytics(const Stage& stage) {
    SceneObject& analytics = stage.System("Analytics");
    analytics.Add<GameAnalyticsManager>();
    analytics.Add<UniTamriskManager>();
    stage.System("Extra events").Add<SolvaneAnalytics>();
}

}  // namespace coilrun
