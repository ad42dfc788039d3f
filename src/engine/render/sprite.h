#pragma once

#include "engine/core/symbol.h"

namespace coilrun {

/// A piece of art: `Sprite("icons/star")` is the asset "art/icons/star.svg". It keeps its proportions inside
/// the rectangle it is drawn in. The default is no sprite.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Symbol name) : name(name) {}

    /// Plain white shapes that need no asset.
    static Sprite Solid();
    static Sprite Disc();

    Symbol Name() const { return name; }
    std::string AssetPath() const { return "art/" + name.Text() + ".svg"; }
    explicit operator bool() const { return !name.Empty(); }
    bool operator==(const Sprite&) const = default;

private:
    Symbol name;
};

inline Sprite Sprite::Solid() {
    static const Sprite solid("<solid>");
    return solid;
}

inline Sprite Sprite::Disc() {
    static const Sprite disc("<disc>");
    return disc;
}

}  // namespace coilrun
