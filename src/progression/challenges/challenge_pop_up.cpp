/*
 * Writes the challenge pop-up's title and hands its start and leave buttons on to
 * `ChallengeManager`.
 */
#include "progression/challenges/challenge_pop_up.h"

#include "engine/ui/label.h"
#include "kits/localisation/localisation.h"
#include "progression/challenges/challenge_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void ChallengePopUp::OnOpen() {
    // The number is the entry's place among its siblings, so reordering the list renumbers it;
    // place 7 reads "07".
    popUpTitle->Format("{} {:02}", Localisation::View("Challenge_Title"), Entry()->Object().SiblingIndex());
}

void StartChallengePopUpButton::OnClick() {
    // Needs a current entry, as the selector is dereferenced at once.
    SkinSelector& challenge = *popUp->CurrentChallengeSkinSelector();
    Tamrisk::TrackCustomEvent("Challenge Started : " + challenge.Object().Name());
    ChallengeManager::Instance()->StartCustomChallenge(challenge);
}

void LeaveChallengesButton::OnClick() {
    ChallengeManager::Instance()->LeaveChallenges();
}

}  // namespace coilrun
