/*
 * Builds the skin page, with a tab and a shelf for each of its two shops, and the menu button that
 * opens it. ShopPage makes the frame and the controller that opens and closes it by shop name.
 * MakeShop then fills a shelf through an entry builder and ties it to its tab and to the page's
 * transition. Badges on the tabs and on the menu button read the spawners, so they are added once
 * both shops exist.
 */
#include "scene/shops/skin_shops.h"

#include "framework/shop/shop_buttons.h"
#include "framework/shop/shop_manager.h"
#include "framework/skin/selection_widgets.h"
#include "kits/money/money_manager.h"
#include "kits/skin/skin_items.h"
#include "progression/shops/block_shop.h"
#include "progression/shops/grid_shop.h"
#include "scene/screens/wallet.h"
#include "scene/shops/shop_entries.h"
#include "scene/shops/shop_shelf.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

constexpr float tabsMiddle = Page::barHeight + 66;
// The tabs are centred 66 below the bar and the shelf starts 80 below that, so the list begins 146
// under the bar.
constexpr float shelfTop = tabsMiddle + 80;

/// Presents the shelf while the page is up and the tab is on.
void ShowWithTab(ShopShelf& shelf, UIToggle& tab, Transition& page) {
    const auto refresh = [&] {
        // Changing the tab or opening the page leads here. While the page is not active nothing is
        // done, so a closing page keeps its list in view until onDeactivationEnd puts the shelf
        // away.
        if (page.Active()) tab.IsOn() ? shelf.Present() : shelf.PutAway();
    };
    tab.onValueChange.Subscribe(&shelf, refresh);
    page.onActiveChange.Subscribe(&shelf, refresh);
    page.onDeactivationEnd.Subscribe(&shelf, &ShopShelf::PutAway);
}

SkinSelectorsSpawner& MakeShop(const Page& page, Widget tab, const std::vector<Ref<Skin>>& skins,
                               ShopEntry (*makeEntry)(Widget, Skin&)) {
    const Widget area = Node(page.content, "Shelf").Stretched({.top = shelfTop}).Fadeable();
    const Widget scroller = Scroller(area);
    const Widget grid = ScrollingGrid(scroller, {.cell = shopEntrySize, .gap = Vec2(26), .padding = 22});
    auto& entries = grid.Add<SkinSelectorsSpawner>();
    auto& shelf = area.Add<ShopShelf>();
    shelf.list = scroller;
    for (Skin* skin : skins) {
        // The selector goes to the spawner and the face to the shelf, in the same order, so the
        // shelf can hide what is seen while the selector's object stays active.
        const ShopEntry entry = makeEntry(grid, *skin);
        entries.skinSelectors.emplace_back(entry.selector);
        shelf.faces.emplace_back(entry.face.Object());
    }
    auto& toWorn = scroller.Add<InitializeScrollViewToSeeSelectedSkinButton>();
    toWorn.scrollRect = scroller;
    toWorn.skinSelectorsSpanwer = entries;

    // The shelf starts put away, before the events are connected, so nothing shows until the page
    // opens with this tab on.
    shelf.PutAway();
    ShowWithTab(shelf, tab.Get<UIToggle>(), page.transition);
    return entries;
}

/// A line above the block shop's list, which makes room for it.
void BlocksHint(const SkinSelectorsSpawner& entries) {
    const ShopShelf& shelf = *entries.Object().GetInParents<ShopShelf>();
    // The top inset of 64 leaves the strip that the hint is placed in. Without it the first row of
    // entries would lie under the text.
    Widget(*shelf.list).Stretched({.top = 64});
    const TextLook look{.size = theme::smallText, .color = theme::muted, .light = true};
    Localised(Text(Widget(shelf.Object()), "Shop.BlocksHint", look)).At(anchor::top, {0, -30});
}

template <class Notification>
void AddBadge(Widget control, SkinSelectorsSpawner& entries) {
    Activator& badge = Badge(control);
    auto& notification = control.Add<Notification>();
    notification.activator = badge;
    notification.skinSelectorsSpawner = entries;
    // It looks only when enabled, and the answer can change while the control is on screen.
    const auto lookAgain = [&notification] {
        // Switching it off and on makes it look again. Money, a first unlock and a change of the
        // shop's state can each alter the answer, so all three events lead here.
        notification.SetEnabled(false);
        notification.SetEnabled(true);
    };
    MoneyManager::onMoneyChange.Subscribe(&notification, lookAgain);
    SkinLock::onFirstUnlock.Subscribe(&notification, lookAgain);
    ShopManager::onShopStateChange.Subscribe(&notification, lookAgain);
}

AnimatorGraph IdleJiggle() {
    AnimatorGraph graph;
    ShopButton_IdleState idle;
    idle.nextIdleDuration = 5;
    graph.Add("Idle").With(idle).On(idle.idleEndTrigger, "Jiggle");
    // The angle swings to 4, -4, 2.5 and -1.5 before it rests at 0 after 0.55, so the button ends
    // as it began and can return to "Idle" without a jump.
    const KeyCurve wobble{{0, 0}, {0.08f, 4}, {0.2f, -4}, {0.32f, 2.5f}, {0.44f, -1.5f}, {0.55f, 0}};
    graph.Add("Jiggle", AnimationClip().Angle("", wobble)).Then("Idle");
    return graph;
}

void MenuEntrance(const Stage& stage, const SkinShops& shops) {
    const Widget button = Localised(MenuRowButton(stage, "Menu.Skins", "Shop.Title"));
    // The first place among its siblings puts this button ahead of the others in the menu's row.
    button.Object().SetSiblingIndex(0);
    button.Add<OpenShopButton>().shopName = skinShopName;
    button.Add<Animator>(IdleJiggle());
    // The button carries one badge for each shop, so it can call for attention whichever shop has
    // something to get.
    AddBadge<ActivateSkinGridButtonAvailableNotification>(button, shops.grid);
    AddBadge<ActivateSnakeSkinAvailableNotification>(button, shops.blocks);
}

Page ShopPage(const Stage& stage) {
    const Page page = MakePage(stage.pages, "Skin shops", "Shop.Title", "Shop.Back");
    Localised(page.content.Part("Title"));
    // The entries must stay among the active objects even when the page is closed, because the
    // skin offer and the loot box search for them there. Their look is hidden by the shelf
    // instead.
    page.transition.keepActive = true;
    page.back.Add<CloseShopButton>().shopName = skinShopName;
    Wallet(page.content);

    SceneObject& system = stage.System("Skin shops");
    Activator& screen = ShowHideActivator(system, page.transition);
    auto& controller = system.Add<ShopOpenController>();
    controller.shopName = skinShopName;
    controller.shopScreenActivator = screen;
    SkinLock::onFirstUnlock.Subscribe(&controller, [](const SkinSelector& entry) {
        // The unlock sound is kept for skins that had a lock to open, so a free skin is silent on
        // its first unlock.
        if (SkinGridButton::GetSkinLockedByType(entry) != ESkinLockType::Free) PlaySound(sounds::unlock);
    });
    return page;
}

}  // namespace

SkinShops BuildSkinShops(const Stage& stage, const SkinList& snakes) {
    const Page page = ShopPage(stage);
    const Widget tabs = TabBar(page.content).At(anchor::top, {0, -tabsMiddle});
    const Widget gridTab = Localised(Tab(tabs, "Shop.Collection", "Shop.Collection", 400));
    const Widget blockTab = Localised(Tab(tabs, "Shop.Blocks", "Shop.Blocks", 400));
    // The tab is on before MakeShop subscribes to it, so no shelf is presented yet. The first
    // opening of the page then finds the grid's tab on and presents that shelf.
    gridTab.Get<UIToggle>().SetOn(true);

    // This is a copy, so dropping the skins without a "SkinCost" leaves the full list for the
    // grid.
    std::vector<Ref<Skin>> priced = snakes.skins;
    std::erase_if(priced, [](const Skin* skin) { return !skin->GetSkinItem<SkinItem_Int>("SkinCost"); });
    // The braces fix the order of evaluation, so the grid's shelf is always built before the block
    // shop's.
    const SkinShops shops{MakeShop(page, gridTab, snakes.skins, GridEntry),
                          MakeShop(page, blockTab, priced, BlockEntry)};

    BlocksHint(shops.blocks);
    AddBadge<ActivateSkinGridButtonAvailableNotification>(gridTab, shops.grid);
    AddBadge<ActivateSnakeSkinAvailableNotification>(blockTab, shops.blocks);
    MenuEntrance(stage, shops);
    return shops;
}

}  // namespace coilrun
