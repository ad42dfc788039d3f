/*
 * Offers skin items whose value depends on the platform and not on the position in the row. One
 * kind searches authored lists of platforms and keeps its choice; the others hand three fixed
 * values to `ForPlatform` at every read.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/host/application.h"
#include "engine/host/for_platform.h"
#include "kits/skin/skin_items.h"

namespace coilrun {

/// The sprite of the first entry that lists the running platform, chosen once.
class SkinItem_Sprite_ByPlatform : public SkinItem_SpriteBase {
public:
    struct SpriteByPlatform {
        Sprite sprite;
        std::vector<Platform> platforms;

        bool Contains(Platform platform) const {
            return std::ranges::find(platforms, platform) != platforms.end();
        }
    };

    Sprite defaultSprite;
    std::vector<SpriteByPlatform> sprites;

    Sprite GetSprite(int, int) const override {
        // An empty sprite counts as not chosen yet, so when the choice itself is empty the search
        // runs again at the next read. Once a sprite is kept, later edits to the list or the
        // default have no effect.
        if (!sprite) sprite = Choose();
        return sprite;
    }

private:
    Sprite Choose() const {
        // Order matters: when two entries list the same platform, the earlier one wins.
        for (const SpriteByPlatform& entry : sprites) {
            if (entry.Contains(Application::RunningPlatform())) return entry.sprite;
        }
        return defaultSprite;
    }

    // Mutable because the const `GetSprite` stores its choice here.
    mutable Sprite sprite;
};

class SkinItem_Color_ByPlatform_Preprocessor : public SkinItem_ColorBase {
public:
    Color color_default;
    Color color_ios;
    Color color_android;

    Color GetColor(int, int) const override { return ForPlatform(color_default, color_ios, color_android); }
};

class SkinItem_Sprite_ByPlatform_Preprocessor : public SkinItem_SpriteBase {
public:
    Sprite sprite_default;
    Sprite sprite_ios;
    Sprite sprite_android;

    Sprite GetSprite(int, int) const override {
        return ForPlatform(sprite_default, sprite_ios, sprite_android);
    }
};

}  // namespace coilrun
