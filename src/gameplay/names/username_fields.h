#pragma once

#include <string>

#include "framework/game/game_behaviour.h"

namespace coilrun {

class TextField;

/// What the two editors of the player's name share: they show at each load, and follow the name while
/// enabled.
class PlayerUsernameEditor : public GameBehaviour {
protected:
    virtual void Refresh() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLoadGame() override { Object().SetActive(true); }
};

/// Stores every keystroke.
class PlayerUsernameField : public PlayerUsernameEditor {
public:
    Ref<TextField> inputField;

private:
    void OnAwake() override;
    void Refresh() override;
};

/// Shows an icon after the name, except during an edit, and stores the name when the edit ends.
class PlayerUsernameRichTextField : public PlayerUsernameEditor {
public:
    /// Its label's inline sprite 0 is the icon.
    Ref<TextField> richInputField;

    static std::string GetPlayerNameIcon(bool includeIcon);
    static std::string ClearSpriteTag(std::string text);

private:
    void OnAwake() override;
    void Refresh() override;

    void OnSelect(const std::string& text);
};

}  // namespace coilrun
