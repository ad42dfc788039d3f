#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"

namespace coilrun {

/// What is drawn over what on the board. A snake takes the orders from 0 down.
namespace order {
/// Under the longest snake.
inline constexpr int ground = -10000;
inline constexpr int piece = 10;
inline constexpr int onPiece = 20;
inline constexpr int burst = 30;
inline constexpr int label = 40;
}  // namespace order

/// The height of the figures over snakes and items, in world units.
inline constexpr float figureSize = 0.44f;

/// These three make a child object.
SpriteRenderer& AddImage(SceneObject& parent, std::string name, Sprite sprite, Vec2 size, int sortingOrder);
WorldText& AddText(SceneObject& parent, Vec2 position, float size, Color color, int sortingOrder);
/// For a figure that passes over the pieces: it has a dark rim, and is kept in view.
WorldText& AddFloatingText(SceneObject& parent, Vec2 position, float size, Color color);

/// Slides the text sideways, so that it stays whole when its parent is at the edge of the view.
void KeepInView(WorldText& text);

/// A figure on the board that a versus tag keeps clear of: a count of balls, a pickup's number, a line of
/// another tag. The scene lists those that are active.
class Readable : public Component {
public:
    Ref<WorldText> text;

private:
    void OnEnable() override;
};
void MarkReadable(WorldText& text);

/// Where the readable figures show this frame, gathered once a frame for every tag that asks.
class ReadableFigures {
public:
    struct Figure {
        const WorldText* text;
        Rect bounds;
    };

    ReadableFigures() { figures.reserve(64); }
    const std::vector<Figure>& ThisFrame(Scene& scene);
    /// For a figure that has moved or come out since the frame's figures were gathered.
    void Moved(const WorldText& text, Rect bounds);

private:
    std::vector<Figure> figures;
    std::int64_t frame = -1;
};

/// An inactive object to build a pool's model on.
SceneObject& NewModel(SceneObject& pools, std::string name);

/// Wakes a pool's copies while the scene starts, so that play does not pay for it.
template <class Pool>
class PoolWarmer : public Component {
    void Start() override {
        Pool& pool = *Pool::Instance();
        std::vector<decltype(pool.model)> copies(pool.size);
        for (auto& copy : copies) copy = pool.Create();
        for (const auto& copy : copies) copy->DestroyPoolInstance();
    }
};

/// The pool of a model from `NewModel`. What it lends goes below a top-level object of its own.
template <class Pool, class Item>
Pool& AddPool(Item& model, int size) {
    SceneObject& pools = *model.Object().Parent();
    auto& pool = pools.AddChild(model.Object().Name() + " pool").template Add<Pool>();
    pool.model = model;
    pool.size = size;
    pool.root = pools.GetScene().Create(model.Object().Name() + " root");
    return pool;
}

template <class Pool, class Item>
void AddWarmPool(Item& model, int size) {
    AddPool<Pool>(model, size).Object().template Add<PoolWarmer<Pool>>();
}

}  // namespace coilrun
