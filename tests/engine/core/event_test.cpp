/*
 * Pins down what an event does when handlers are added, removed or lose their owner while it is
 * being raised. Handlers append to a string, whose order shows who ran and when. Two further
 * checks count the subscribers left and the allocations made.
 */
#include "engine/core/event.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/allocations.h"

namespace coilrun {
namespace {

class EventTest : public testing::Test {
protected:
    // The handler takes no argument although the event carries an int; both kinds can subscribe.
    void Note(Entity& owner, char letter) {
        event.Subscribe(&owner, [this, letter] { notes += letter; });
    }

    Event<int> event;
    Entity first;
    Entity second;
    std::string notes;
};

TEST_F(EventTest, ARaiseRunsOverTheListAsItStood) {
    Note(first, 'a');
    // In round 0 the removed b still runs and the five new handlers do not, giving "ab". Round 1
    // uses the changed list and adds "avwxyz".
    event.Subscribe(&first, [this](int round) {
        if (round > 0) return;
        event.Unsubscribe(&second);
        // Enough of them to move the list under the running handler.
        for (const char letter : std::string("vwxyz")) Note(first, letter);
    });
    Note(second, 'b');
    event.Raise(0);
    event.Raise(1);
    EXPECT_EQ(notes, "abavwxyz");
}

TEST_F(EventTest, ANestedRaiseFinishesFirstAndSeesRemovalsMadeBeforeIt) {
    // The inner raise starts after the removal, so it skips b and notes 1. The outer one still has
    // b in its list, and then notes 0.
    event.Subscribe(&first, [this](int depth) {
        if (depth > 0) return;
        event.Unsubscribe(&second);
        event.Raise(1);
    });
    Note(second, 'b');
    event.Subscribe(&first, [this](int depth) { notes += std::to_string(depth); });
    event.Raise(0);
    EXPECT_EQ(notes, "1b0");
}

TEST_F(EventTest, AHandlerDiesWithItsOwnerEvenDuringARaise) {
    std::optional<Entity> doomed(std::in_place);
    // The newcomer takes over the dead owner's slot, but not its handlers.
    event.Subscribe(&first, [&doomed] { doomed.emplace(); });
    Note(*doomed, 'x');
    event.Raise(0);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(event.SubscriberCount(), 1U);
}

TEST_F(EventTest, OwnersThatComeAndGoAllocateNothingOnceWarm) {
    const auto churn = [this](int owners) {
        while (owners-- > 0) {
            Entity passing;
            event.Subscribe(&passing, [] {});
            event.Raise(0);
        }
    };
    // The first owners may allocate storage, which the next thousand must reuse.
    churn(2);
    EXPECT_EQ(AllocationsDuring([&] { churn(1000); }), 0U);
}

}  // namespace
}  // namespace coilrun
