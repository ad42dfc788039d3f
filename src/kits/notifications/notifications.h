#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

class NotificationActions {
public:
    /// Carries the title, the body, the subtitle and the seconds to wait.
    static inline Event<const std::string&, const std::string&, const std::string&, int> OnSendNotification;

    /// The action for a debug panel.
    static void SendTestNotification() {
        OnSendNotification.Raise("notification title", "notification body", "notification subtitle", 10);
    }
};

/// Marks where a platform's notification service plugs in.
class IOSNotificationController : public Component {};

/// Takes requests for local notifications while enabled, and makes one of its own at start.
class NotificationController : public Component {
public:
    Ref<IOSNotificationController> iOSNotificationController;
    std::string m_notificationTitle = "Title";
    std::string m_notificationBody = "Body";
    std::string m_notificationSubtitle = "SubTitle";
    int m_notificationTimeTrigger = 10;

    /// The platforms that the game runs on show none.
    void SendIOSNotification(const std::string& /*title*/, const std::string& /*body*/,
                             const std::string& /*subTitle*/, int /*timeTrigger*/) {}

private:
    void OnEnable() override {
        NotificationActions::OnSendNotification.Subscribe(this, &NotificationController::SendIOSNotification);
    }
    void OnDisable() override { NotificationActions::OnSendNotification.Unsubscribe(this); }
    void Start() override {
        NotificationActions::OnSendNotification.Raise(m_notificationTitle, m_notificationBody,
                                                      m_notificationSubtitle, m_notificationTimeTrigger);
    }
};

}  // namespace coilrun
