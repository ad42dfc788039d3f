#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "scene/bands.h"

namespace coilrun {

class Block;

/// The turns in which the figures over the board take their places each frame. Each keeps clear of the
/// figures placed in the turns before it, which do not make way for it.
enum class Turn {
    /// The counts of balls over the heads, nearest where they belong.
    count,
    /// The versus tags, beside the counts or hidden.
    tag,
    /// A kill's points, wherever near the kill there is room.
    points,
};

/// What a figure keeps clear of on the board, besides the figures over it.
enum class Avoid {
    /// The numbers on the blocks.
    blockNumbers,
    /// The blocks' whole pictures.
    blocks,
};

/// The board as this frame's figures find it: what they keep clear of, gathered once a frame, and where the
/// figures placed before each one now show. Its questions are asked many times a frame on a floor built for
/// size, so they and the placings that ask them are flattened, taking in the small calls within them.
class Surroundings {
public:
    Surroundings();

    /// How large the text is drawn.
    static Vec2 DrawnSize(const WorldText& text);
    /// Where a figure of that size shows centred at `at`, once slid sideways to show whole.
    Rect InView(Vec2 size, Vec2 at) const;
    /// Keeps what touches `reach`, leaving out the figures `own`, for the questions below.
    void Gather(const Rect& reach, Avoid avoid, std::span<const WorldText* const> own);
    /// Of what was gathered.
    bool IsClear(const Rect& kept) const;
    /// How far `kept` must go down to leave all that it touches of what was gathered above it; 0 when it
    /// touches nothing.
    float Drop(const Rect& kept) const;
    /// What was gathered that `kept` touches, or nothing.
    const Rect* FirstIn(const Rect& kept) const;
    /// A figure that takes its place, once a frame, which the figures after it keep clear of.
    void Take(const WorldText& text, const Rect& at);
    /// Where a figure shows that took its place this frame, or nothing.
    const Rect* Taken(const WorldText& text) const;

private:
    friend class FigurePlacer;

    struct Figure {
        const WorldText* text;
        Rect bounds;
    };

    void Survey(Scene& scene);

    struct Block {
        const coilrun::Block* block;
        Rect picture;
        /// Where its number shows, if it does, measured when a figure first comes near it.
        std::optional<Rect> number;
        bool measured = false;
    };

    const std::optional<Rect>& NumberOf(Block& block);

    std::vector<Block> blocks;
    std::vector<Figure> figures;
    std::vector<Rect> near;
    float halfView = 0;
};

/// A figure over the board that the placer puts in the clear each frame, in its turn.
class PlacedFigure : public Component {
public:
    virtual Turn PlacingTurn() const = 0;
    virtual void Place(Surroundings& surroundings) = 0;

private:
    void OnEnable() final;
    /// When it comes out, where its place is not yet chosen.
    virtual void Appear() {}
};

/// Places every figure over the board once a frame, turn by turn, before the frame is drawn: the first frame
/// of a figure shows it where it belongs. One in the scene.
class FigurePlacer : public Component {
    int OrderBand() const override { return band::placingFigures; }
    void LateUpdate() override;
};

/// A figure on the board that the placed figures keep clear of but that does not move: a pickup's number.
void MarkReadable(WorldText& text);

}  // namespace coilrun
