/*
 * Declares a wall whose one pair of sizes drives both what is drawn and what collides, together
 * with the list of enabled bars and the pool that creates them.
 */
#pragma once

#include "gameplay/board/geometry.h"
#include "gameplay/pieces/registry.h"
#include "gameplay/pieces/spawn_item.h"
#include "kits/pool/factory.h"

namespace coilrun {

class BoxCollider;
class SpriteRenderer;

/// A thin wall between two columns.
class Bar : public SpawnItem {
public:
    Ref<SpriteRenderer> image;
    Ref<BoxCollider> boxCollider;

    // Half, since the position is the bar's centre and Top() adds this to it.
    float Extent() const override { return height / 2; }
    float Height() const { return height; }
    float Width() const { return width; }
    void SetHeight(float value);
    void SetWidth(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSizeChange();

    // OnEnable applies the sizes as they stand, so a reused bar keeps its last ones until a setter
    // changes them.
    float height = board::cell;
    float width = 0.16f;
};

class BarManager : public Registry<BarManager, Bar> {
public:
    const std::vector<Bar*>& Bars() const { return Pieces(); }
};

class BarFactory : public Factory<BarFactory, Bar> {
public:
    Bar& CreateBar() { return Create(); }
};

}  // namespace coilrun
