/*
 * Feeds JSON event texts to the ad bridge as its plugin would and checks which handlers hear them,
 * in what order and on which thread. Impression handlers run inside the call that delivers the
 * event; the other events wait in a queue for the next frame, so tests run frames before they look
 * at what was heard. Whatever a handler, the plugin, its factory or the log sink throws must end
 * as a logged error. The threaded fixture replaces the direct calls with events from the plugin's
 * own thread.
 */
#include <atomic>
#include <functional>
#include <thread>

#include "sdk/ozk/ozk_event_executor.h"
#include "sdk/ozk/ozk_logger.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/ozk/ozk_sdk_callbacks.h"
#include "sdk/ozk/ozk_sdk_utils.h"
#include "sdk/plugins/stand_in_ozk_plugin.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Interstitial = OzkSdkCallbacks::Interstitial;
using Rewarded = OzkSdkCallbacks::Rewarded;

class OzkEventsTest : public EngineTest {
protected:
    // The executor has to exist before the first event, since it is what runs the queued ones in a
    // frame.
    OzkEventsTest() { OzkEventExecutor::InitializeIfNeeded(); }

    static void Send(const std::string& text) { OzkSdkBase::HandleEventBackgroundCallback(text); }
    static void SendNamed(std::string_view name) { Send(fmt::format(R"({{"name":"{}"}})", name)); }
    // The handler takes any arguments, so the same one fits every event's signature. It holds a
    // pointer to the fixture and must not outlive it.
    auto Note(std::string text) {
        return [this, text = std::move(text)](auto&&...) { heard.push_back(text); };
    }

    // Subscribes a different note to each of a format's six events and sends each name once, so a
    // name wired to the wrong event shows up as a wrong word or a wrong place in the list.
    template <class Format>
    void ExpectEachNameToReachItsOwnEvent(std::string_view prefix) {
        Format::OnAdLoaded.Add("test", Note("Loaded"));
        Format::OnAdLoadFailed.Add("test", Note("LoadFailed"));
        Format::OnAdDisplayed.Add("test", Note("Displayed"));
        Format::OnAdClicked.Add("test", Note("Clicked"));
        Format::OnAdImpression.Add("test", Note("Impression"));
        Format::OnAdHidden.Add("test", Note("Hidden"));
        for (const char* step : {"Loaded", "LoadFailed", "Displayed", "Clicked", "Impression", "Hidden"}) {
            SendNamed(fmt::format("{}{}Event", prefix, step));
        }
        // No frame has run yet, so the impression alone has been heard, although it was sent
        // fifth. The exchange empties the list, and the second check sees just what the frame
        // adds.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Impression"));
        RunFrames();
        EXPECT_THAT(std::exchange(heard, {}),
                    ElementsAre("Loaded", "LoadFailed", "Displayed", "Clicked", "Hidden"));
    }

    std::vector<std::string> heard;
};

TEST_F(OzkEventsTest, ImpressionsRunAtOnceAndAllElseInTheNextFrame) {
    ExpectEachNameToReachItsOwnEvent<Interstitial>("OnInterstitial");
    ExpectEachNameToReachItsOwnEvent<Rewarded>("OnRewardedAd");
}

TEST_F(OzkEventsTest, RecordsTakeValuesOfAnyTypeOrTheirDefaults) {
    Rewarded::OnAdHidden.Add("test", [&](bool reward, const OzkAdInfo& ad) {
        heard.push_back(fmt::format("{} {} {}", reward, ad.Id, ad.Revenue));
    });
    Rewarded::OnAdLoadFailed.Add("test",
                                 [&](const OzkErrorInfo& error) { heard.push_back(error.ToString()); });
    // An event without fields falls back to the defaults: the reward is true, the id empty and the
    // revenue 0. The two spaces in the expected "true  0" stand around that empty id.
    SendNamed("OnRewardedAdHiddenEvent");
    Send(R"({"name":"OnRewardedAdHiddenEvent","rewardUser":"FALSE","id":7,"revenue":"0.015"})");
    // An array is no bool and an object no number, so reward and revenue keep their defaults,
    // while a bool given as the id becomes the text "True".
    Send(R"({"name":"OnRewardedAdHiddenEvent","rewardUser":[],"id":true,"revenue":{}})");
    Send(R"({"name":"OnRewardedAdLoadFailedEvent","errorCode":"204","errorMessage":null})");
    RunFrames();
    EXPECT_THAT(heard,
                ElementsAre("true  0", "false 7 0.015", "true True 0", "[ErrorInfo code: 204, message: ]"));
    EXPECT_EQ(Logged("Invoking event: OnRewardedAdHiddenEvent. Params: False, [OzkAdInfo: "
                     "name=OnRewardedAdHiddenEvent, id=7,"),
              1);
}

TEST_F(OzkEventsTest, NumbersAreReadInEveryStyle) {
    constexpr int fails = 99;
    // Signs may lead or trail, parentheses mean negative, and commas and a currency sign are
    // skipped, so "(1,200)" is -1200. An exponent is fine if the result is whole: 2000e-3 is 2,
    // but 1.5 fails. The lowest int passes and one above the highest fails. Two signs, as in "--1"
    // or "(-1)", a comma after the decimal point and parentheses with no digits also fail.
    const std::pair<const char*, int> cases[] = {{" +12 ", 12},
                                                 {"12-", -12},
                                                 {"(1,200)", -1200},
                                                 {"-\u00A45", -5},
                                                 {"1.5e2", 150},
                                                 {"2000e-3", 2},
                                                 {"-2147483648", -2147483648},
                                                 {"2147483648", fails},
                                                 {"1.5", fails},
                                                 {"1.0,0", fails},
                                                 {"--1", fails},
                                                 {"(-1)", fails},
                                                 {"nan", fails},
                                                 {"1e999", fails},
                                                 {"0x10", fails},
                                                 {"()", fails},
                                                 {"", fails}};
    for (const auto& [text, expected] : cases) {
        // A failed reading returns the fallback, 99, which is no valid row's result and so cannot
        // be mistaken for one.
        EXPECT_EQ(OzkSdkUtils::GetIntFromDictionary({{"n", text}}, "n", fails), expected) << text;
    }
}

TEST_F(OzkEventsTest, BadEventsAreLoggedAndNeverThrownAtThePlugin) {
    // The second text is well formed but nested 9000 deep; it must be refused with an error like
    // the broken one, not exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "Publisher callback execution failed: "},
        {"{\"name\":" + std::string(9000, '[') + std::string(9000, ']') + "}",
         "Publisher callback execution failed: "},
        {"[1]", "Failed to forward event due to invalid event data"},
        {R"({"name":null})", "Event name is missing in the forwarded event data"}};
    for (const auto& [text, line] : cases) {
        Send(text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(line)));
    }
    // Event names are matched by exact case, so the small l makes this one unknown.
    SendNamed("OnInterstitialloadedEvent");
    EXPECT_EQ(Logged("Unknown OZK Ads event fired: OnInterstitialloadedEvent"), 1);
}

TEST_F(OzkEventsTest, AFailingHandlerStopsOnlyItsOwnDispatch) {
    // The int is not a std::exception and carries no message, so it is reported as an unknown
    // failure.
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[] { throw std::runtime_error("boom"); }, "boom"}, {[] { throw 7; }, "unknown failure"}};
    for (const auto& [fail, text] : failures) {
        // One event from each path: Loaded goes through the queue and Impression runs at once.
        for (auto* event : {&Interstitial::OnAdLoaded, &Interstitial::OnAdImpression}) {
            // Clang 14 cannot capture a structured binding.
            event->Add("failing", [&fail = fail](const OzkAdInfo&) { fail(); });
            event->Add("after", Note("after"));
        }
        Interstitial::OnAdHidden.Add("test", Note("hidden"));
        for (const char* step : {"Loaded", "Impression", "Hidden"})
            SendNamed(fmt::format("OnInterstitial{}Event", step));
        RunFrames();
        // The handler added after the failing one is skipped in both dispatches, while Hidden,
        // queued behind the failed Loaded, still runs.
        EXPECT_THAT(heard, ElementsAre("hidden"));
        // The impression fails while it is being sent, so its error comes first, though Loaded was
        // sent before it. The queued failure is logged by the executor in the frame.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("[OzkSdk] Error in event: OnInterstitialImpressionEvent, " + text,
                                "[OzkEventExecutor] Exception during event execution: " + text));
        heard.clear();
        // The events are static and keep their handlers from one round to the next. Every name is
        // removed from every event, also where it was not added.
        for (auto* event :
             {&Interstitial::OnAdLoaded, &Interstitial::OnAdImpression, &Interstitial::OnAdHidden}) {
            for (const char* name : {"failing", "after", "test"}) event->Remove(name);
        }
    }
}

/// Outside code that fails once, with whatever it is made to throw: the plugin, as it starts or is handed the
/// signals, and the SDK's log sink, at the first line it is handed.
struct Failing {
    enum class At { Nowhere, Start, Signals };

    class Plugin final : public StandInOzkPlugin {
    public:
        Plugin(At at, std::function<void()> fail) : at(at), fail(std::move(fail)) {}
        void initialize(OzkPluginCallback onEvent) override {
            if (at == At::Start) fail();
            StandInOzkPlugin::initialize(std::move(onEvent));
        }
        void setPublisherSignals(const std::string& json) override {
            if (at == At::Signals) fail();
            StandInOzkPlugin::setPublisherSignals(json);
        }

    private:
        At at;
        std::function<void()> fail;
    };

    class Sink final : public OzkLogger::ICustomLogger {
    public:
        explicit Sink(std::function<void()> fail) : fail(std::move(fail)) {}
        void Log(std::string_view tag, std::string_view message, OzkLogger::LogLevel level) override {
            // The flag is set before the throw, so the line that reports this failure gets through
            // instead of failing too.
            if (!std::exchange(failed, true)) fail();
            // Only errors are passed on, since those are what the test compares. The qualified
            // name is needed because plain Log means this method here.
            if (level == OzkLogger::LogLevel::Error) coilrun::Log::Error("{} {}", tag, message);
        }

    private:
        std::function<void()> fail;
        bool failed = false;
    };

    static void Install(At at, const std::function<void()>& fail) {
        // The factory runs later than this call, so it captures both values by copy.
        OzkSdkAndroid::SetPluginFactory([at, fail] { return std::make_unique<Plugin>(at, fail); });
    }
};

TEST_F(OzkEventsTest, AFailureOfAnyKindIsCaughtWhereTheBridgeMeetsOutsideCode) {
    using At = Failing::At;
    const auto start = [](OzkSdkInitializationMode mode) { OzkSdk::Initialize(mode, false, false); };
    // Each row names a place where outside code is called, a way to make it throw there, and the
    // text that the error carries between the tag and the failure's own message.
    const struct {
        const char* place;
        std::function<void(const std::function<void()>& fail)> provoke;
        std::string line;
    } places[] = {
        {"the bridge's start",
         [&](const auto& fail) {
             Failing::Install(At::Start, fail);
             start(OzkSdkInitializationMode::Standalone);
         },
         "OzkSdkInitializer initialization failed: "},
        {"the plugin's factory",
         [](const auto& fail) {
             // Setting the factory does not run it; the question below needs the plugin and so
             // calls it.
             OzkSdkAndroid::SetPluginFactory([fail]() -> std::unique_ptr<OzkPlugin> {
                 fail();
                 return nullptr;
             });
             OzkSdk::IsSdkInitialized();
         },
         ""},
        {"the callback on the plugin's thread",
         [](const auto& fail) {
             OzkLogger::SetCustomLogger(std::make_shared<Failing::Sink>(fail));
             // An unknown name makes the bridge log a line, and the sink throws on it inside the
             // callback.
             SendNamed("OnNothingEvent");
         },
         "Publisher callback execution failed: "},
        // A sink that fails as the failed sending is logged takes the failure out of the sending.
        {"the signals' start",
         [&](const auto& fail) {
             Failing::Install(At::Signals, fail);
             OzkLogger::SetCustomLogger(std::make_shared<Failing::Sink>(fail));
             start(OzkSdkInitializationMode::WithMediation);
         },
         "Ozk publisher signals: initialization error: "},
        {"the signals' sending",
         [&](const auto& fail) {
             Failing::Install(At::Signals, fail);
             start(OzkSdkInitializationMode::WithMediation);
         },
         "Send Publisher Signals error: "},
    };
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[] { throw std::runtime_error("boom"); }, "boom"}, {[] { throw 7; }, "unknown failure"}};
    for (const auto& [fail, text] : failures) {
        for (const auto& [place, provoke, line] : places) {
            SCOPED_TRACE(fmt::format("{}, {}", place, text));
            // The case before has left a failing factory or sink installed, so each one begins
            // with a relaunch.
            Relaunch();
            provoke(fail);
            EXPECT_THAT(TakeErrors(), ElementsAre("[OzkSdk] " + line + text));
        }
    }
}

TEST_F(OzkEventsTest, AQueuedCallKeepsItsHandlersAndWhatItQueuesWaitsAFrame) {
    // The event is queued with the handlers it has when sent, so this one still runs after its
    // removal and the six late ones do not. What it sends from within the frame is queued with
    // those six and waits for the second frame.
    Rewarded::OnAdLoaded.Add("first", [&](const OzkAdInfo&) { SendNamed("OnRewardedAdLoadedEvent"); });
    SendNamed("OnRewardedAdLoadedEvent");
    Rewarded::OnAdLoaded.Remove("first");
    for (int i = 1; i <= 6; ++i) Rewarded::OnAdLoaded.Add(fmt::format("late{}", i), Note("late"));
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_EQ(heard.size(), 6);
    // The sixth handler draws a warning but is still added, as the six notes above show.
    EXPECT_EQ(Logged("Event late6 has too many subscribers (>5)"), 1);
}

class OzkThreadedTest : public OzkEventsTest {
protected:
    /// The plugin's thread is stopped before the members that its handlers use are destroyed.
    void TearDown() override { runtime.reset(); }

    void StartStandalone() {
        OzkSdkAndroid::SetPluginFactory([this] {
            auto made = std::make_unique<StandInOzkPlugin>();
            // The bridge owns the plugin; this pointer is set when the factory runs and is valid
            // only as long as the bridge keeps it.
            plugin = made.get();
            return made;
        });
        OzkSdk::Initialize(OzkSdkInitializationMode::Standalone, true, false);
    }

    void RunUntilHeard(std::size_t count) {
        // The limit turns a lost event into a failed check instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (heard.size() < count && std::chrono::steady_clock::now() < deadline) RunFrames();
    }

    StandInOzkPlugin* plugin = nullptr;
    // Written by the impression handler on the plugin's thread and read on the test's, hence
    // atomic.
    std::atomic<std::thread::id> impressionThread;
};

TEST_F(OzkThreadedTest, AnAdsLifeArrivesFromThePluginsThread) {
    // Each answer triggers the next step: a successful start loads an ad, and the loaded ad is
    // shown, after which it is displayed and hidden.
    OzkSdkCallbacks::OnSdkInitialized.Add("test", [&](bool success) {
        if (success) OzkSdk::LoadRewardedAd();
    });
    Rewarded::OnAdLoaded.Add("test", [](const OzkAdInfo&) { OzkSdk::ShowRewardedAd(); });
    Rewarded::OnAdDisplayed.Add("test", Note("displayed"));
    Rewarded::OnAdImpression.Add("test",
                                 [&](const OzkAdInfo&) { impressionThread = std::this_thread::get_id(); });
    Rewarded::OnAdHidden.Add("test", Note("hidden"));
    StartStandalone();
    RunUntilHeard(2);
    EXPECT_THAT(heard, ElementsAre("displayed", "hidden"));
    // The empty id would mean that no impression came, this thread's id that it was passed through
    // the frame queue.
    EXPECT_THAT(impressionThread.load(),
                ::testing::Not(::testing::AnyOf(std::thread::id{}, std::this_thread::get_id())));
    EXPECT_TRUE(OzkSdk::IsSdkInitialized());
    // The one ad that was loaded has been shown, so none is left.
    EXPECT_FALSE(OzkSdk::IsRewardedAdReady());
}

TEST_F(OzkThreadedTest, EventsKeepTheirOrderWhileHandlersComeAndGo) {
    Interstitial::OnAdLoaded.Add("test", [&](const OzkAdInfo& ad) { heard.push_back(ad.Id); });
    StartStandalone();
    std::vector<std::string> sent;
    for (int id = 0; id < 2000; ++id) {
        sent.push_back(std::to_string(id));
        // The plugin's events arrive while this thread adds and removes a handler on the same
        // event. All 2000 ids must still come through once and in the order sent.
        plugin->Emit(fmt::format(R"({{"name":"OnInterstitialLoadedEvent","id":{}}})", id));
        Interstitial::OnAdLoaded.Add("passing", [](const OzkAdInfo&) {});
        Interstitial::OnAdLoaded.Remove("passing");
    }
    RunUntilHeard(sent.size());
    EXPECT_EQ(heard, sent);
}

}  // namespace
}  // namespace coilrun
