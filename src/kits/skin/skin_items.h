/*
 * Defines the typed values a skin can hold, as abstract kinds and the concrete items that answer
 * for them. Readers ask for an abstract kind, so a skin may replace a constant with a gradient or
 * a sequence without any change to the reader. The varying items keep only their list and leave
 * the choice of entry to `GradientRule` or `SequenceRule`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "kits/skin/row_rules.h"
#include "kits/skin/skin.h"

namespace coilrun {

// A typed item answers for position `index` in a row of `count`, such as a ball in its snake. A single value
// is position 0 of 1.

class SkinItem_BoolBase : public SkinItemBase {
public:
    // Derived items inherit this word, so `KindName` gives "bool" for `SkinItem_Bool` as well.
    static constexpr const char* kindName = "bool";

    virtual bool GetBool(int index, int count) const = 0;
};

class SkinItem_ColorBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "color";

    virtual Color GetColor(int index, int count) const = 0;
};

class SkinItem_FloatBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "float";

    virtual float GetFloat(int index, int count) const = 0;
};

class SkinItem_IntBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "int";

    virtual int GetInt(int index, int count) const = 0;
};

class SkinItem_SpriteBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "sprite";

    virtual Sprite GetSprite(int index, int count) const = 0;
};

class SkinItem_StringBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "string";

    // Returns a reference, so an implementation must return a string that outlives the call, such
    // as a member, and not a local one.
    virtual const std::string& GetString(int index, int count) const = 0;
};

// The same value at every position.

class SkinItem_Bool : public SkinItem_BoolBase {
public:
    bool value = false;

    bool GetBool(int, int) const override { return value; }
};

class SkinItem_Color : public SkinItem_ColorBase {
public:
    Color color;

    Color GetColor(int, int) const override { return color; }
    // Only stores the colour and notifies nobody; an applicator picks it up the next time it
    // applies.
    void SetColor(Color newColor) { color = newColor; }
};

class SkinItem_Float : public SkinItem_FloatBase {
public:
    float value = 0;

    float GetFloat(int, int) const override { return value; }
};

class SkinItem_Int : public SkinItem_IntBase {
public:
    int value = 0;

    int GetInt(int, int) const override { return value; }
};

class SkinItem_Sprite : public SkinItem_SpriteBase {
public:
    Sprite sprite;

    Sprite GetSprite(int, int) const override { return sprite; }
};

class SkinItem_String : public SkinItem_StringBase {
public:
    std::string value;

    const std::string& GetString(int, int) const override { return value; }
    // Strings returned earlier by `GetString` refer to this same member, so a reference still held
    // sees the new text.
    void SetString(std::string newValue) { value = std::move(newValue); }
};

// Values that change along the row.

class SkinItem_ColorGradient : public SkinItem_ColorBase, public GradientRule {
public:
    // When off, each position takes the closer colour unmixed; a position exactly halfway takes
    // the later one.
    bool interpolateColor = true;
    std::vector<Color> colors{Color{}};

    Color GetColor(int index, int count) const override {
        return interpolateColor ? Blend(colors, index, count, Color{})
                                : Nearest(colors, index, count, Color{});
    }
};

class SkinItem_FloatGradient : public SkinItem_FloatBase, public GradientRule {
public:
    std::vector<float> values{1};

    // With values 1 and 3, the middle of a row of three gets 2. An emptied list gives 1
    // everywhere.
    float GetFloat(int index, int count) const override { return Blend(values, index, count, 1.0f); }
};

class SkinItem_SpriteGradient : public SkinItem_SpriteBase, public GradientRule {
public:
    std::vector<Sprite> sprites;

    // Takes the closer sprite, with no blending: two sprites over a row of four give the first to
    // positions 0 and 1 and the second to 2 and 3.
    Sprite GetSprite(int index, int count) const override { return Nearest(sprites, index, count, Sprite{}); }
};

class SkinItem_ColorSequence : public SkinItem_ColorBase, public SequenceRule {
public:
    std::vector<Color> colors{Color{}};

    // With three colours in `Repeat` mode and no head or tail, position 4 of 10 takes entry 4 % 3
    // = 1, the second colour.
    Color GetColor(int index, int count) const override { return Pick(colors, index, count, Color{}); }
};

class SkinItem_FloatSequence : public SkinItem_FloatBase, public SequenceRule {
public:
    std::vector<float> values{1};

    // Values 1, 0.8 and 0.5 in `Clamp` mode with `endSize` 1 give a row of five 1, 0.8, 0.8, 0.8
    // and 0.5.
    float GetFloat(int index, int count) const override { return Pick(values, index, count, 1.0f); }
};

class SkinItem_SpriteSequence : public SkinItem_SpriteBase, public SequenceRule {
public:
    std::vector<Sprite> sprites;

    // Three sprites with `startLoopIndex` 1 and `endSize` 1 make a first piece, a repeated middle
    // and a last piece; an empty list gives an empty sprite.
    Sprite GetSprite(int index, int count) const override { return Pick(sprites, index, count, Sprite{}); }
};

}  // namespace coilrun
