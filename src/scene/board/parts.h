#pragma once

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
/// For a figure that passes over the pieces: it has a dark rim. The figures' placer keeps it in view.
WorldText& AddFloatingText(SceneObject& parent, Vec2 position, float size, Color color);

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
