#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/recycling_list_view.h"
#include "features/races/random_name_generator.h"

namespace coilrun {

/// A row of the newer race's board.
class LeaderboardElementV2 : public Component {
public:
    struct Data {
        std::string name;
        /// 1 is the first.
        int rank = 0;
        int points = 0;

        bool IsPlayer() const { return name == playerName; }
        bool operator==(const Data&) const = default;
    };

    /// No generated name is the same.
    static constexpr std::string_view playerName = "You";

    Ref<Label> nameText;
    Ref<Label> pointsText;
    Ref<Label> rankText;
    /// Shown behind the player's row alone.
    Ref<Graphic> highlight;

    void SetData(const Data& data);
};

/// The newer race's board: the player among opponents that the day's seed stands for.
class DailyRaceLeaderboardV2 : public Component, public RecyclingListDataSource {
public:
    using RandomNameGenerator = coilrun::RandomNameGenerator;

    Ref<Label> datetex;
    Ref<Label> timerText;
    Ref<RecyclingListView> recyclingListView;
    int playerCount = 500;
    int maxScore = 650;

    /// Replaces all rows. It leaves the game's own random sequence alone.
    void Init(int seed);
    /// Moves the player to the place of today's score. Rows with equal points keep their order.
    void UpdateLeaderBoard();
    void AnimateToPlayer();

    const std::vector<LeaderboardElementV2::Data>& Datas() const { return datas; }
    int GetItemCount() const override { return static_cast<int>(datas.size()); }
    void SetCell(SceneObject& cell, int index) override;

private:
    void OnEnable() override { ShowDate(); }
    void Update() override;

    void ShowDate();
    /// Null before the first `Init`.
    LeaderboardElementV2::Data* PlayerData();

    std::vector<LeaderboardElementV2::Data> datas;
};

}  // namespace coilrun
