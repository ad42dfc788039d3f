/*
 * Creates the canvas with its stacked layers, the menu's places and the `Activator` that switches
 * between states. The members are initialised in the order the header declares them, and later
 * ones use earlier ones: the layers need `canvas`, the shelves need `menu`, and `System` needs
 * `systems`.
 */
#include "scene/stage.h"

#include "engine/scene/scene.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"

namespace coilrun {
namespace {

// Shared by both shelves, so that they start at the same height.
constexpr float shelfTop = -750;

}  // namespace

Stage::Stage(Scene& scene)
    : scene(scene),
      systems(scene.Create("Systems")),
      canvas(NewCanvas(scene, "Canvas")),
      screen(Layer(canvas, "Screen").Shielding()),
      hudLayer(Layer(canvas, "Hud")),
      gameOverLayer(Layer(canvas, "Game over")),
      menuLayer(Layer(canvas, "Menu")),
      pages(Layer(canvas, "Pages")),
      popUps(Layer(canvas, "Pop-ups")),
      curtain(Layer(canvas, "Curtain")),
      hud(SafeArea(hudLayer)),
      gameOver(SafeArea(gameOverLayer)),
      menu(SafeArea(menuLayer)),
      subtitle(Node(menu, "Subtitle").At(anchor::top, {0, -495})),
      leftShelf(Column(menu, {.gap = 30}).Docked(anchor::topLeft, {theme::margin, shelfTop})),
      rightShelf(Column(menu, {.gap = 30}).Docked(anchor::topRight, {-theme::margin, shelfTop})),
      menuButtons(Row(menu, {.gap = 60}).At(anchor::bottom, {0, 98})),
      screens(System("Screens").Add<Activator>()) {
    Transition& cover = Transitioned(menuLayer);
    cover.active = true;
    // A group's position is its number: 0 is the menu, 1 the hud, 2 the game over layer, and 3
    // starts empty.
    screens.activationGroups = {
        {.activationControllers = {cover}},
        {.activationControllers = {Transitioned(hudLayer)}},
        {.activationControllers = {Transitioned(gameOverLayer, Motion::Pop, gameOver)}},
        {}};
}

Widget ShelfButton(Widget shelf, std::string name) {
    return Pressable(Slab(shelf, {190, 190}, theme::panel, 40), std::move(name));
}

// Two such buttons with the row's gap of 60 take 440 + 60 + 440 = 940 units of width.
Widget MenuRowButton(const Stage& stage, std::string name, std::string_view text) {
    return TextButton(stage.menuButtons, std::move(name), text, {.size = {440, 136}});
}

}  // namespace coilrun
