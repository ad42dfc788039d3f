#include "engine/ui/recycling_list_view.h"

#include <climits>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

struct Row : Component {
    int index = -1;
};

struct Rows : Component, RecyclingListDataSource {
    int GetItemCount() const override { return count; }
    void SetCell(SceneObject& cell, int index) override {
        EXPECT_TRUE(index >= 0 && index < count) << index;
        cell.Require<Row>().index = index;
        ++bindings;
    }

    int count = 1001;
    int bindings = 0;
};

/// A list of nine rows of 100 pixels in the middle of the screen.
class RecyclingListViewTest : public EngineTest {
protected:
    RecyclingListViewTest() {
        list.Object().Add<UIRect>().SetSizeDelta({800, 900});
        list.Object().Add<Image>();
        list.content = list.Object().AddChild("Content").Add<UIRect>();
        list.content->SetPivot({0.5f, 1});
        list.content->SetAnchors({0, 1}, {1, 1});
        list.cellTemplate = list.Object().AddChild("Row").Add<UIRect>();
        list.cellTemplate->Object().Add<Row>().Object().SetActive(false);
        RunFrames();
        list.Initialize(rows);
    }

    static SceneObject& CreateCanvas() { return Create().Add<UIRect>().Object().Add<Canvas>().Object(); }

    std::vector<int> Bound() const {
        std::vector<int> bound;
        for (const Row* row : list.Object().GetAllInChildren<Row>()) bound.push_back(row->index);
        std::ranges::sort(bound);
        return bound;
    }
    /// The row that shows that many pixels below the middle, or -1.
    int RowAt(float below) const {
        for (const Row* row : list.Object().GetAllInChildren<Row>()) {
            if (row->Object().Require<UIRect>().ContainsScreenPoint(middle - Vec2(0, below)))
                return row->index;
        }
        return -1;
    }

    const Vec2 middle{540, 960};
    Rows& rows = Make<Rows>();
    RecyclingListView& list = CreateCanvas().AddChild("List").Add<RecyclingListView>();
};

TEST_F(RecyclingListViewTest, CentringBindsOnlyRowsOfTheListHoweverShort) {
    struct Case {
        int count, index, first, last;
    };
    for (const Case& c : {Case{1001, 500, 495, 505},
                          {1001, 2, 0, 10},
                          {1001, 996, 990, 1000},
                          {20, INT_MAX, 9, 19},
                          {20, INT_MIN, 0, 10},
                          {3, 2, 0, 2},
                          {1, 7, 0, 0}}) {
        rows.count = c.count;
        list.SnapToCell(c.index);
        const std::vector<int> bound = Bound();
        ASSERT_EQ(std::ssize(bound), c.last - c.first + 1) << c.index;
        EXPECT_EQ(std::pair(bound.front(), bound.back()), std::pair(c.first, c.last));
    }
    rows.count = 0;
    list.MoveToCellWithTime(5, 9);
    RunFrames(5);
    EXPECT_THAT(Bound(), testing::IsEmpty());
}

TEST_F(RecyclingListViewTest, AMoveEndsOnItsRowAndBindsOneCellPerRowWithoutAllocating) {
    list.MoveToCellWithTime(490, 500);
    EXPECT_EQ(RowAt(0), 490);
    RunFrames();
    rows.bindings = 0;
    EXPECT_EQ(AllocationsDuring([&] { RunFrames(15); }), 0U);
    EXPECT_EQ(RowAt(0), 495);
    RunFor(1);
    EXPECT_EQ(RowAt(0), 500);
    EXPECT_EQ(rows.bindings, 10);
}

TEST_F(RecyclingListViewTest, AFingerTakesOverAndReachesBothEndsWithoutGaps) {
    rows.count = 40;
    list.MoveToCellWithTime(30, 10);
    for (const float pull : {1.0f, -1.0f}) {
        TouchDown(middle);
        for (int step = 1; step <= 100; ++step) {
            TouchMove(middle + Vec2(0, pull * 37 * static_cast<float>(step)));
            if (list.Offset() < 0 || list.Offset() > list.MaxOffset()) continue;
            EXPECT_EQ(RowAt(449.5f) - RowAt(-350.5f), 8);
            EXPECT_NE(RowAt(-449.5f), -1);
        }
        TouchUp(middle + Vec2(0, pull * 3700));
        RunFor(2);
        EXPECT_EQ(RowAt(pull * 400), pull > 0 ? 39 : 0);
    }
}

}  // namespace
}  // namespace coilrun
