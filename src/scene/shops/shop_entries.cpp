/*
 * Builds the entries of both shops. Each entry has an outer object with the selector and the lock,
 * and below it a face with two cards, one locked and one owned, that the lock switches between.
 * GridEntry puts a price tag on the locked card, while BlockEntry puts a numbered block there. The
 * parts find their skin through the entry's selector, so that is filled in first.
 */
#include "scene/shops/shop_entries.h"

#include "framework/skin/selection_widgets.h"
#include "kits/skin/applicators.h"
#include "kits/ui/ui_helpers.h"
#include "progression/shops/block_shop.h"
#include "progression/shops/grid_counters.h"
#include "scene/screens/wallet.h"
#include "scene/sounds.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/snake_preview.h"
#include "scene/widgets/transitions.h"

namespace coilrun {
namespace {

constexpr float cardRadius = 44;
constexpr Vec2 tagOffset{0, 56};

ShopEntry NewEntry(Widget grid, Skin& skin) {
    const Widget entry = Node(grid, skin.Object().Name(), shopEntrySize);
    auto& selector = entry.Add<SkinSelector>();
    selector.skins.resize(SkinManager::snakeLayer + 1);
    // The selector carries this one skin, in the snake's slot. The name, the preview and the
    // buttons built later read it from there.
    selector.skins[SkinManager::snakeLayer] = skin;
    return {selector, Layer(entry, "Entry")};
}

/// The skin's name over its snake, with room for a tag below.
Widget SkinCard(Widget parent, SkinSelector& selector, Color color) {
    const Widget card = Box(parent, shopEntrySize, color, cardRadius);
    SkinName(card, selector, {.size = theme::smallText, .color = theme::muted, .width = 260})
        .At(anchor::top, {0, -42});
    SnakePreview(card, selector, {.ballSize = 48}).At(anchor::centre, {0, 6});
    return card;
}

Widget OwnedCard(const ShopEntry& entry) {
    const Widget button = Node(entry.face, "", shopEntrySize);
    // The rim is 14 larger than the card, which is 7 on each side, so its radius grows by 7 as
    // well, from 44 to 51, and the border keeps an even width around the corners. It is added
    // before the card so that it lies behind it.
    const Widget rim = Box(button, shopEntrySize + 14.0f, theme::ember, cardRadius + 7);
    const Widget card = SkinCard(button, entry.selector, theme::raised);
    const Widget tick = PoppingIn(Pill(card, {60, 60}, theme::ember)).At(anchor::bottom, tagOffset);
    Icon(tick, "check", 38, theme::ink);

    auto& worn = button.Add<ActiveOnSelectedSkin>();
    worn.skinSelector = entry.selector;
    // The first group is empty: a skin that is owned but not worn shows neither the rim nor the
    // tick.
    worn.activator = OneOf(button.Object(), {{}, {rim, tick}});
    auto& select = Pressable(button, "Skin." + SkinNameID(entry.selector)).Add<SelectShopSkinButton>();
    select.skinSelector = entry.selector;
    select.shopName = skinShopName;
    return button;
}

template <class Lock>
Lock& AddLock(const ShopEntry& entry, Widget lockedCard) {
    SceneObject& object = entry.selector.Object();
    // The locked card is the first group and the owned card the second. The activator and the lock
    // sit on the selector's object and not on the face, so they stay active when the face is
    // switched off.
    Activator& cards = OneOf(object, {{lockedCard}, {OwnedCard(entry)}});
    auto& lock = object.Add<Lock>();
    lock.activator = cards;
    lock.skinSelector = entry.selector;
    return lock;
}

/// Adds to a row that has a sign the figure that `Counter` keeps.
template <class Counter>
Counter& TagFigure(Widget row) {
    const Widget figure = Text(row, "", {.hug = true});
    auto& counter = figure.Add<Counter>();
    // The counter writes into the text on its own object, which starts empty and hugs its content,
    // so the row widens with the figure.
    counter.textComponent = figure;
    return counter;
}

/// What it takes to unlock the skin.
void PriceTag(Widget card, SkinGridButton& button) {
    const Widget tag = Pill(card, {236, 72}, theme::ink).Named("Tag").At(anchor::bottom, tagOffset);
    const Widget balls = Row(tag, {.gap = 14});
    Coin(balls, 38);
    TagFigure<SkinGridButton_VirtualMoneyCounter>(balls).skinSelector = button.skinSelector;
    const Widget videos = Row(tag, {.gap = 14});
    Icon(videos, "video", 56, theme::mint);
    TagFigure<SkinGridButton_RewardedCounter>(videos).skinGridButton = button;
    const Widget achievement = Row(tag, {.gap = 12});
    Icon(achievement, "star", 44, theme::gold);
    TagFigure<SkinGridButton_AchievementCounter>(achievement).skinGridButton = button;

    // The three rows share one pill, and the activator shows one of them, according to how the
    // skin is locked.
    Activator& kinds = OneOf(tag.Object(), {{balls}, {videos}, {achievement}});
    auto& byType = tag.Add<SkinGridButton_LockedTypeActivator>();
    byType.activator = kinds;
    byType.skinSelector = button.skinSelector;
}

/// Its `Part("Face")` takes the colour, and the lip follows.
Widget NumberedBlock(Widget card) {
    const Widget block =
        Slab(card, {170, 170}, colors::white, 30).Named("Block").At(anchor::bottom, {0, 108});
    // The lip copies the face's colour, so colouring the face is enough to colour the whole block.
    block.Part("Lip").Add<CanvasRendererSlave>().master = block.Part("Face");
    // A black layer darkens the copied colour. If lipLight were 0.7, the layer's alpha would be
    // 0.3 and the lip would keep 70% of the face's brightness.
    Box(block.Part("Lip"), {}, colors::black.WithAlpha(1 - theme::lipLight), 30).Stretched();
    Text(block.Part("Face"), "", {.size = theme::titleText, .color = theme::ink, .width = 150});
    return block;
}

// The clips scale the child named "Block", so this name must match the one given in NumberedBlock.
// A press shrinks it to 0.92 within 0.05 and holds that until 0.3. A hit starts at 0.84,
// overshoots to 1.06 and settles at 0.18.
AnimatorGraph BlockFlinch() {
    AnimatorGraph graph;
    graph.Add("Normal");
    // It comes back by itself, since a press may turn into a drag of the list.
    graph.Add("Pressed", AnimationClip().Scale("Block", {{0, 1}, {0.05f, 0.92f}, {0.3f, 0.92f}, {0.45f, 1}}))
        .Then("Normal");
    graph.Add("Hit", AnimationClip().Scale("Block", {{0, 0.84f}, {0.09f, 1.06f}, {0.18f, 1}})).Then("Normal");
    return graph;
}

}  // namespace

ShopEntry GridEntry(Widget grid, Skin& skin) {
    const ShopEntry entry = NewEntry(grid, skin);
    const Widget card = SkinCard(entry.face, entry.selector, theme::panel);
    auto& button = Pressable(card, "Grid." + SkinNameID(entry.selector)).Add<SkinGridButton>();
    // PriceTag copies this selector from the button into the money counter and the type activator,
    // so it must be set before that call.
    button.skinSelector = entry.selector;
    PriceTag(card, button);
    button.stateActivator = AddLock<SkinGridButton_StateActivator>(entry, card);
    return entry;
}

ShopEntry BlockEntry(Widget grid, Skin& skin) {
    const ShopEntry entry = NewEntry(grid, skin);
    const Widget card = SkinCard(entry.face, entry.selector, theme::panel);
    const Widget look = NumberedBlock(card);
    auto& block = card.Named("Locked." + SkinNameID(entry.selector)).Add<LockedBlock>();
    block.valueTextComponent = look.Part("Text");
    block.colorImage = look.Part("Face");
    block.skinSelector = entry.selector;
    // The animator belongs on the card, which is the parent of "Block", because the clips look the
    // block up by name from there.
    card.Add<Animator>(BlockFlinch());
    card.Add<LockedButton>();
    block.onPaid.Subscribe(&block, [] { PlaySound(sounds::hit); });

    block.lockActivator = AddLock<LockActivator>(entry, card);
    block.lockActivator->lockedBlock = block;
    // The block lies under the face, but the entry's own object stays active, so a search that
    // starts from the entry can still reach the block through this reference.
    entry.selector.Object().Add<LockedBlock_Reference>().lockedBlock = block;
    return entry;
}

Widget SkinName(Widget parent, SkinUserBase& user, const TextLook& look) {
    const Widget name = Text(parent, "", look).Named("Name");
    auto& applicator = name.Add<SkinItemApplicator_LocalisedText>();
    applicator.skinUser = user;
    applicator.skinItemName = "NameID";
    return name;
}

}  // namespace coilrun
