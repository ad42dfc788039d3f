/*
 * Lends coins from a factory and takes them back, checking order, state and memory use. A coin
 * handed back is switched off, moved under the factory and put back at the origin; lending moves
 * it to the root. The pool works as a stack and grows when it is empty.
 */
#include "kits/pool/factory.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

struct Coin : PoolInstance {
    bool woken = false;
    void Wake() override { woken = true; }
};
struct CoinFactory : Factory<CoinFactory, Coin> {};

class PoolTest : public EngineTest {
protected:
    CoinFactory& MakeFactory(int size) {
        auto& factory = Make<CoinFactory>();
        factory.model = Make<Coin>();
        factory.size = size;
        factory.root = Create("Coins");
        // Model, size and root must be set before this, because the pool is filled as the factory
        // wakes.
        Wake();
        return factory;
    }
};

TEST_F(PoolTest, GrowsOnDemandAndLendsTheLastOneHandedBackFirst) {
    CoinFactory& factory = MakeFactory(1);
    EXPECT_FALSE(factory.Object().Child(0).Require<Coin>().woken);
    Coin& first = factory.Create();
    Coin& second = factory.Create();
    EXPECT_EQ(factory.size, 2);
    EXPECT_TRUE(first.woken && first.CanDestroy());
    EXPECT_EQ(first.Object().Parent(), factory.root);

    first.Object().SetLocalPosition({1, 2, 3});
    second.DestroyPoolInstance();
    // Handed back last, so first is on top of the stack and is the next one lent.
    first.DestroyPoolInstance();
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_EQ(first.Object().Parent(), &factory.Object());
    EXPECT_EQ(first.Object().LocalPosition(), Vec3(0));
    EXPECT_EQ(&factory.Create(), &first);
}

TEST_F(PoolTest, HandingBackTwiceIsAnnouncedTwiceButLendsOnce) {
    CoinFactory& factory = MakeFactory(0);
    Coin& coin = factory.Create();
    int announced = 0;
    for (Coin* each : {&coin, factory.model.Get()})
        each->onDestroyPoolInstance.Subscribe(this, [&] { ++announced; });
    coin.DestroyPoolInstance();
    coin.DestroyPoolInstance();
    // The model has a listener too, yet the count stays at 2, so handing back the model announces
    // nothing.
    factory.model->DestroyPoolInstance();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(&factory.Create(), &coin);
    // A coin stored twice would be lent again here while already in use.
    EXPECT_NE(&factory.Create(), &coin);
}

TEST_F(PoolTest, AnInstanceWithoutAPoolIsDestroyed) {
    const Ref<Coin> coin = Make<Coin>();
    coin->DestroyPoolInstance();
    RunFrames();
    EXPECT_FALSE(coin);
}

TEST_F(PoolTest, AWarmPoolAllocatesNothing) {
    CoinFactory& factory = MakeFactory(1);
    const auto cycle = [&] {
        for (int i = 0; i < 100; ++i) factory.Create().DestroyPoolInstance();
        RunFrames();
    };
    // The first run lets pool and engine buffers reach their working size, so that the second can
    // be held to zero allocations.
    cycle();
    EXPECT_EQ(AllocationsDuring(cycle), 0U);
}

}  // namespace
}  // namespace coilrun
