#pragma once

#include <string>
#include <string_view>

namespace coilrun {

class SkinUserBase;

/// Which challenges have been won, by name.
class ChallengeCompletionSave {
public:
    static constexpr std::string_view challengeCompleted_keySave = "ChallengeCompleted";
    /// The string item of a challenge's skin that names it.
    static constexpr const char* challengeNameItem = "ChallengeName";

    /// The name of the challenge that a skin user wears; empty when it wears none.
    static std::string_view ChallengeName(const SkinUserBase& user);

    static bool GetChallengeCompleted(std::string_view challengeName);
    static void SetChallengeCompleted(std::string_view challengeName);
    static std::string GetChallengeCompletedKeySave(std::string_view challengeName);
};

}  // namespace coilrun
