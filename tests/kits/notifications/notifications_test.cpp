/*
 * Listens to the shared send event beside the controller and checks both the messages and the
 * number of listeners.
 */
#include "kits/notifications/notifications.h"

#include "support/engine_test.h"

namespace coilrun {
namespace {

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, TheControllerAsksAtStartAndListensOnlyWhileEnabled) {
    std::vector<std::string> sent;
    auto& event = NotificationActions::OnSendNotification;
    // Subscribing before the controller exists catches what is sent during the first frames. It
    // also accounts for one of the two subscribers counted below, the one left after disabling.
    event.Subscribe(this, [&](const std::string& title, const std::string& body, const std::string& subTitle,
                              int seconds) {
        sent.push_back(fmt::format("{}|{}|{}|{}", title, body, subTitle, seconds));
    });
    auto& controller = Make<NotificationController>();
    RunFrames();
    EXPECT_EQ(event.SubscriberCount(), 2u);
    controller.SetEnabled(false);
    EXPECT_EQ(event.SubscriberCount(), 1u);

    NotificationActions::SendTestNotification();
    EXPECT_THAT(sent,
                ::testing::ElementsAre("Title|Body|SubTitle|10",
                                       "notification title|notification body|notification subtitle|10"));
}

}  // namespace
}  // namespace coilrun
