#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/text_field.h"
#include "features/races/league/league_data.h"
#include "features/races/race_board.h"

namespace coilrun {

struct LeaderboardActions {
    /// The player's row is to draw attention to itself.
    static inline Event<int> PlayPlayerSelectedAnimation;
};

/// A row of the older race's board. On the player's own, the name can be edited.
class LeaderboardElement : public Component {
public:
    static constexpr Color BaseColor = colors::white;
    static constexpr Color PlayerColor = raceBoard::playerColor;

    /// The medal of the first three.
    Ref<Image> rankIcon;
    Ref<Label> rankIndex;
    Ref<Label> PointsText;
    /// Shown behind the player's row alone.
    Ref<Image> BaseImage;
    Ref<Label> playerName;
    Ref<TextField> PlayerNameInput;

    void SetDataAndIndex(const LeaderboardDataPlayer& player, int index);
    void SetData(const LeaderboardDataPlayer& player);
    void SetColor(bool forPlayer);
    int IndexInt() const { return index; }
    void SetIndexInt(int value);
    void PlayAnimationByPoint();

private:
    void Wake() override;
    void StoreName(const std::string& name);

    int index = 0;
    bool isPlayer = false;
    Tween seq;
};

}  // namespace coilrun
