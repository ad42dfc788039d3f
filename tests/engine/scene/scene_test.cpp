/*
 * Checks the life of scene objects and their components: waking, starting, destruction, cloning,
 * placement, lookup by type, routines, frame timing and reloads. Components that write each
 * lifecycle call into a shared trace make the order visible, and others just count their updates.
 * Much of this happens only when a frame runs, so the tests look both before and after RunFrames.
 * The placement tests compare results bit for bit with the full calculation.
 */
#include <cstring>
#include <limits>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/scene/singleton.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

// Writes each lifecycle call into a trace that it does not own, so the trace must outlive the
// component. A clone writes to the same trace under the same name.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string name, int band = 0) : trace(&trace), name(std::move(name)), band(band) {}

    Ref<Probe> partner;
    Event<> onPoke;

    // Each number is noted before its wait, and there is a wait after the last one too, so
    // CountTo(2) takes a full second.
    Routine CountTo(int last) {
        for (int i = 1; i <= last; ++i) {
            Note(std::to_string(i));
            co_await Seconds(0.5f);
        }
    }
    Routine Nest() {
        // The outer routine goes on only when the inner one has ended, its last wait included.
        co_await CountTo(2);
        Note("done");
    }

private:
    int OrderBand() const override { return band; }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& step) { trace->push_back(name + " " + step); }

    Trace* trace;
    std::string name;
    int band;
};

struct Ticker : Component {
    int steps = 0;
    int updates = 0;

private:
    void FixedStep() override { ++steps; }
    void Update() override { ++updates; }
};

/// An interface behind data of its own, so that it lies apart from the component's start.
struct Sounding {
    virtual ~Sounding() = default;
    virtual int Pitch() const = 0;
};

// Sounding is the second base, so a pointer to it differs from a pointer to the Bell itself; a
// lookup must allow for that.
struct Bell : Ticker, Sounding {
    explicit Bell(int pitch) : pitch(pitch) {}
    int Pitch() const override { return pitch; }
    int pitch;
};

class SceneTest : public EngineTest {
protected:
    // Probes still write to the trace as they are destroyed. Members go before the base class is
    // torn down, so the scene has to be emptied here.
    ~SceneTest() override { Scene::Main().Clear(); }
    // Hands over the steps so far and leaves the trace empty for the next check.
    Trace Take() { return std::exchange(trace, {}); }

    Trace trace;
};

TEST_F(SceneTest, WakesByBandThenCreationOrderAndStartsAfterwards) {
    Make<Probe>(trace, "a");
    Make<Probe>(trace, "early", -5);
    Make<Probe>(trace, "off").SetEnabled(false);
    EXPECT_THAT(trace, IsEmpty());
    RunFrames();
    // The lower band goes first, and both are awake before either starts. A disabled component is
    // woken but neither enabled nor started.
    EXPECT_THAT(trace, ElementsAre("early wake", "early enable", "a wake", "a enable", "off wake",
                                   "early start", "a start"));
}

TEST_F(SceneTest, ActivationWakesInsideTheCallAndDestructionWaitsForTheFrameEnd) {
    SceneObject& parent = Create();
    parent.SetActive(false);
    const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>(trace, "p");
    RunFrames();
    parent.SetActive(true);
    // Nothing was noted while the parent was inactive, and start is left for the next frame.
    EXPECT_THAT(Take(), ElementsAre("p wake", "p enable"));

    parent.Destroy();
    // Destroy only marks the object: the reference holds until the frame ends, and the probe even
    // gets its start in that frame.
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("p start", "p disable", "p destroy"));
    Make<Ticker>();
    EXPECT_FALSE(probe) << "a reused slot must not bring an old reference back";
}

TEST_F(SceneTest, CloneRedirectsInnerReferencesAndCopiesNoSubscribers) {
    SceneObject& model = Create();
    auto& outer = model.Add<Probe>(trace, "outer");
    auto& inner = model.AddChild("Child").Add<Probe>(trace, "inner");
    auto& stranger = Make<Probe>(trace, "stranger");
    outer.partner = inner;
    inner.partner = stranger;
    outer.onPoke.Subscribe(this, [] {});

    SceneObject& copy = model.Clone(nullptr);
    // A reference to something inside the cloned tree now points to its copy, while one to a
    // stranger stays as it was.
    EXPECT_EQ(copy.Require<Probe>().partner, copy.Child(0).Get<Probe>());
    EXPECT_EQ(copy.Child(0).Require<Probe>().partner, &stranger);
    EXPECT_EQ(copy.Require<Probe>().onPoke.SubscriberCount(), 0);
    // Cloning must leave the model's own references alone.
    EXPECT_EQ(outer.partner, &inner);
}

TEST_F(SceneTest, TransformsComposeThroughParents) {
    SceneObject& parent = Create();
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.Position(), Vec3(1, 0, 0));
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalAngle(90);
    parent.SetLocalScale(2);
    // The child's (1, 0) is doubled to (2, 0), turned to (0, 2) and moved to (10, 2).
    EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 0)), 1e-5f);
    child.SetPosition({4, 4, 0});
    // Keeping its place in the world, the freed child takes its world position and angle as local
    // ones.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(4, 4, 0)), 1e-5f);
    EXPECT_NEAR(child.LocalAngle(), 90, 1e-3f);
}

TEST_F(SceneTest, AnObjectSetWhereItIsMovesNothingBelowIt) {
    SceneObject& parent = Create();
    parent.SetPosition({1, 2, 0});
    const SceneObject& child = parent.AddChild("Child");
    const std::uint32_t stamp = child.PlacementStamp();
    // These three calls set the values that already hold, so the stamp must stay; it tells others
    // whether anything moved.
    parent.SetPosition({1, 2, 0});
    parent.SetLocalScale(1);
    parent.SetLocalAngle(0);
    EXPECT_EQ(child.PlacementStamp(), stamp);
    parent.SetPosition({1, 3, 0});
    EXPECT_NE(child.PlacementStamp(), stamp);
    EXPECT_EQ(child.Position(), Vec3(1, 3, 0));
}

TEST_F(SceneTest, APointTakenBelowAnUnturnedObjectIsWhatTheFullTurnMakesOfIt) {
    SceneObject& plain = Create();
    plain.SetLocalPosition({0, 2, 0});
    const float tiny = std::numeric_limits<float>::denorm_min();
    // A zero's sign and a value that is not finite are where a shortcut would part from the turn.
    for (const Vec3 point : {Vec3(-0.0f, 1, 2), Vec3(3, 2, -0.0f), Vec3(0, 2, 0), Vec3(tiny, -tiny, 7),
                             Vec3(infinity, 1, 1), Vec3(-0.0f, -0.0f, -0.0f), Vec3(3, 4, 5)}) {
        // This turn changes no direction, but its arithmetic still runs in full and may alter the
        // sign of a zero or make a NaN.
        const Vec3 turned = glm::conjugate(Quat(1, 0, 0, 0)) * (point - plain.LocalPosition());
        const Vec3 local = plain.ToLocal(point);
        // Bytes are compared because == takes both zeros as equal and a NaN as unlike itself.
        EXPECT_EQ(std::memcmp(&local, &turned, sizeof(Vec3)), 0)
            << point.x << " " << point.y << " " << point.z;
    }
}

/// An object's own matrix, made with the full turn.
Mat4 Local(const SceneObject& object) {
    Mat4 local = glm::mat4_cast(object.LocalRotation());
    // Scaling the columns applies the scale before the turn; the position is then set last.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= object.LocalScale()[axis];
    local[3] = Vec4(object.LocalPosition(), 1);
    return local;
}

TEST_F(SceneTest, AnObjectBelowAnUnplacedOneIsWhereTheFullProductPutsIt) {
    SceneObject& holder = Create();
    SceneObject& child = holder.AddChild("Child");
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero's sign, a mirroring scale and a value that is not finite are where a shortcut would part from
    // it.
    const Vec3 positions[] = {Vec3(-0.0f, 1, 2),    Vec3(3, 2, -0.0f), Vec3(tiny, -tiny, 7),
                              Vec3(infinity, 1, 1), Vec3(nan, 0, 0),   Vec3(-1, -2, 0),
                              Vec3(3, 4, 5)};
    const Vec3 scales[] = {Vec3(1),           Vec3(-1, 1, 1),       Vec3(2, 0, 1),
                           Vec3(-0.0f, 1, 1), Vec3(1, infinity, 1), Vec3(tiny)};
    // The holder starts at the origin, moves away and comes back, so a result kept from its former
    // place would show.
    for (const float holderY : {0.0f, 2.0f, 0.0f}) {
        holder.SetLocalPosition({0, holderY, 0});
        for (const float angle : {0.0f, 30.0f}) {
            for (const Vec3 position : positions) {
                for (const Vec3 scale : scales) {
                    child.SetLocalPosition(position);
                    child.SetLocalScale(scale);
                    child.SetLocalAngle(angle);
                    const Mat4 full = holder.LocalToWorld() * Local(child);
                    // As above, only a comparison of bytes tells the zeros apart and accepts an
                    // equal NaN.
                    EXPECT_EQ(std::memcmp(&child.LocalToWorld(), &full, sizeof(Mat4)), 0)
                        << holderY << " " << angle << " " << position.x << " " << position.y << " "
                        << position.z << " " << scale.x << " " << scale.y << " " << scale.z;
                }
            }
        }
    }
}

TEST_F(SceneTest, ComponentsAreFoundByTheirClassAndEachOfItsBases) {
    // The second of each kind finds what the first taught.
    for (const int pitch : {3, 5}) {
        SceneObject& object = Create();
        object.Add<Ticker>();
        Bell& bell = object.Add<Bell>(pitch);
        ASSERT_EQ(object.GetAll<Sounding>().size(), 1u);
        EXPECT_EQ(object.Get<Sounding>()->Pitch(), pitch);
        // The pointer must be the one a cast gives, moved to where that base lies in the Bell.
        EXPECT_EQ(object.Get<Sounding>(), static_cast<Sounding*>(&bell));
        EXPECT_EQ(object.Get<Bell>(), &bell);
        // The Bell counts as a Ticker too, beside the plain one.
        EXPECT_EQ(object.GetAll<Ticker>().size(), 2u);
        EXPECT_EQ(object.Get<Probe>(), nullptr);
        EXPECT_EQ(Create().Get<Sounding>(), nullptr);
    }
}

TEST_F(SceneTest, RoutinesRunToTheirFirstWaitNestAndEndWithDeactivation) {
    auto& probe = Make<Probe>(trace, "p");
    RunFrames();
    Take();
    probe.StartRoutine(probe.Nest());
    // StartRoutine itself runs up to the first wait, with no frame in between.
    EXPECT_THAT(Take(), ElementsAre("p 1"));
    // Half a second is 30 frames, so 2 comes within these 59; the 60th completes the second and
    // ends both routines.
    RunFrames(59);
    EXPECT_THAT(Take(), ElementsAre("p 2"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("p done"));

    bool called = false;
    const TaskId counting = probe.StartRoutine(probe.CountTo(9));
    // Switching the object off ends its routine but not this call, and real seconds pass even with
    // the time scale at 0.
    probe.CallAfter(RealSeconds(1), [&] { called = true; });
    probe.Object().SetActive(false);
    Time::SetScale(0);
    RunFor(1);
    EXPECT_FALSE(probe.IsPending(counting));
    EXPECT_TRUE(called);
}

TEST_F(SceneTest, FramesSnapToWholeStepsAreCappedAndStopWhileSuspended) {
    auto& ticker = Make<Ticker>();
    Wake();
    for (const double seconds : {0.0161, 0.0172, 0.0165, 5.0}) {
        host.Advance(seconds);
        runtime->Frame();
    }
    // A step is a 120th of a second. 0.0161 and 0.0172 are about 1.93 and 2.06 steps and count as
    // 2, while 5 seconds are cut to 12 steps.
    EXPECT_EQ(ticker.steps, 2 + 2 + 2 + 12);

    auto& overlay = Scene::Overlay().Create("Overlay").Add<Ticker>();
    Application::Suspend();
    RunFrames(3);
    // The main scene stays at its four earlier updates while the overlay goes on.
    EXPECT_EQ(ticker.updates, 4);
    EXPECT_EQ(overlay.updates, 3);
}

TEST_F(SceneTest, ReloadRebuildsAllButKeptObjects) {
    Scene::Main().Load([](Scene& scene) { scene.Create("Built"); });
    const Ref<SceneObject> built = Scene::Main().FindNamed("Built");
    const Ref<SceneObject> kept = built->AddChild("Kept");
    kept->KeepAcrossReloads();
    Scene::Main().RequestReload();
    RunFrames();
    // The rebuilt object has the same name, but the reference belonged to the old one.
    EXPECT_FALSE(built);
    EXPECT_TRUE(kept);
    // The two are the new Built and the kept child, which outlived its parent.
    EXPECT_EQ(Scene::Main().ObjectCount(), 2);
}

TEST_F(SceneTest, SecondSingletonRemovesItself) {
    struct Only : Component, Singleton<Only> {
        void Wake() override { ClaimInstance(); }
    };
    auto& first = Make<Only>();
    const Ref<Only> second = Make<Only>();
    // Both wake in the order of their making, so the first claims the place and the second is
    // removed in the same frame.
    RunFrames();
    EXPECT_EQ(Only::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Logged("A singleton can only be instantiated once!"), 1);
}

TEST_F(SceneTest, SwitchingObjectsOnAndOffAllocatesNothingOnceWarm) {
    auto& ticker = Make<Ticker>();
    const auto blink = [&] {
        // The last of the 50 turns, i = 49, switches the object on, so it is active when the frame
        // runs.
        for (int i = 0; i < 50; ++i) ticker.Object().SetActive(i % 2 == 1);
        RunFrames();
    };
    for (int i = 0; i < 3; ++i) blink();
    EXPECT_EQ(AllocationsDuring(blink), 0);
    // Three warming rounds and the measured one ran a frame each; the many switches add no
    // updates.
    EXPECT_EQ(ticker.updates, 4);
}

}  // namespace
}  // namespace coilrun
