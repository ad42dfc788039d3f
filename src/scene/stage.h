#pragma once

#include "scene/widgets/transitions.h"

namespace coilrun {

/// The frame that every feature builds into. What is drawn over what is settled here; what wakes before what
/// is the order in which `BuildGameScene` calls the builders.
struct Stage {
    explicit Stage(Scene& scene);

    /// An object that is always active, for a manager or any component that must hear events from the start.
    SceneObject& System(std::string name) const { return systems.AddChild(std::move(name)); }

    Scene& scene;
    SceneObject& systems;

    // The canvas, from the back. Each layer covers the whole screen.
    Widget canvas;
    /// The press that starts and restarts a run.
    Widget screen;
    /// Active only in its own state of the run.
    Widget hudLayer;
    Widget gameOverLayer;
    Widget menuLayer;
    /// Always active. Full screens such as the shops; pop-ups; and what must cover even those.
    Widget pages;
    Widget popUps;
    Widget curtain;

    // Safe areas of the three state layers.
    Widget hud;
    Widget gameOver;
    Widget menu;

    // Places in the menu: the line under the logo, columns down either side, and a row of buttons at the
    // bottom.
    Widget subtitle;
    Widget leftShelf;
    Widget rightShelf;
    Widget menuButtons;

    /// Shows the layer of the run's state. Its group 3 is for the upgrade screen.
    Activator& screens;
};

/// A square button for one of the menu's shelves. Its `Part("Face")` takes an icon and a short text.
Widget ShelfButton(Widget shelf, std::string name);
/// A button of the menu's bottom row.
Widget MenuRowButton(const Stage& stage, std::string name, std::string_view text);

}  // namespace coilrun
