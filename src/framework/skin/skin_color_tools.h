#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/symbol.h"
#include "engine/scene/component.h"

// For developers: recolouring skins while the game runs.

namespace coilrun {

class SkinSelector;

/// Puts on copies of its selector's skins, so that edits leave the shared skins alone and show at once.
class DebugSkinColor : public Component {
public:
    Ref<SkinSelector> skinSelector;

private:
    void Wake() override;
};

/// What stands behind a colour-picking widget. It keeps no colour of its own.
class ColorPicker : public Component {
public:
    Event<Color> onSetColor;
    /// A handler writes the colour to show.
    Event<Color&> onGetColor;

    Symbol Title;

    void SetColor(Color color) { onSetColor.Raise(color); }
    Color GetColor();
};

/// Ties a picker to the selector's colour item that is named like the picker's title.
class SkinColorPicker : public Component {
public:
    Ref<ColorPicker> colorPicker;
    Ref<SkinSelector> skinSelector;
    /// For pieces that take their colour only when they are placed.
    bool restartOnColorChange = false;

private:
    void Wake() override;
    void OnSetColor(Color color);
    void OnGetColor(Color& color);
};

}  // namespace coilrun
