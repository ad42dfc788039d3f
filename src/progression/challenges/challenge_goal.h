#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/event.h"
#include "kits/skin/skin.h"

namespace coilrun {

/// The lines under a mission that tell a challenge's special rules.
class ChallengeLocalisedMissionTextModifiers : public Component {
public:
    struct MissionTextModifier {
        std::string localisationId;
        /// The value of an int item at place i stands in for "[i]" in the text.
        std::vector<Ref<SkinItemBase>> skinItems;

        std::string GetMissionText() const;
    };

    std::vector<MissionTextModifier> modifiers;

    std::string GetMissionText() const;
};

/// What a challenge asks for, as an item of its skin. The completion checker drives it.
class SkinItem_ChallengeGoalBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "goal";

    /// The progression text may have changed.
    Event<> onGoalProgress;
    Ref<ChallengeLocalisedMissionTextModifiers> modifiers;

    virtual bool CheckIfChallengeCompleted() const { return false; }
    /// Means something only once the goal is completed.
    virtual bool CheckIfChallengeSuccessfull() const { return true; }

    virtual std::string GetMissionText() const { return {}; }
    virtual std::string GetMissionTextWithModifiers() const;
    std::string GetMissionText(bool includeModifiers) const {
        return includeModifiers ? GetMissionTextWithModifiers() : GetMissionText();
    }
    /// Valid until the next call.
    virtual std::string_view GetProgressionText() const { return {}; }

    void NotifyGoalProgress() { onGoalProgress.Raise(); }
    void NotifyChallengeStart() { OnChallengeStart(); }
    void NotifyChallengeEnd() { OnChallengeEnd(); }
    void NotifyChallengeCompleted(bool success) { OnChallengeCompleted(success); }
    void NotifyUpdateChallenge() { OnUpdateChallenge(); }

protected:
    virtual void OnChallengeStart() {}
    virtual void OnChallengeEnd() {}
    virtual void OnChallengeCompleted(bool /*success*/) {}
    virtual void OnUpdateChallenge() {}

    /// The localised text with these in place of "XXX" and "YYY".
    static std::string Mission(std::string_view id, std::string_view xxx, std::string_view yyy = {});

    // A progression text is asked for in every frame, so these write into a buffer that they keep.
    std::string& LocalisedProgression(std::string_view id, int xxx, int yyy = 0) const;
    template <class... Args>
    std::string& Progression(fmt::format_string<Args...> format, const Args&... args) const {
        progression.clear();
        fmt::vformat_to(std::back_inserter(progression), format, fmt::make_format_args(args...));
        return progression;
    }

private:
    static constexpr std::size_t usualTextLength = 64;

    mutable std::string progression = std::string(usualTextLength, ' ');
};

}  // namespace coilrun
