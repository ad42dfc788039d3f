#pragma once

namespace coilrun {

struct Stage;

/// The three senders. They wake after the A/B tests, whose cohort they report.
void BuildAnalytics(const Stage& stage);

}  // namespace coilrun
