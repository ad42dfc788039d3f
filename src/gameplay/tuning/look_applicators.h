/*
 * Copies colours, ball spacing and image orientation from a skin into the objects that draw with
 * them. Each handler runs on a change and writes only if Target() accepts its reference.
 */
#pragma once

#include "gameplay/leveling/level_progression_bar.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/tuning/tuning_items.h"
#include "kits/skin/skin_item_applicator.h"

// The looks of board and snake skins that are fields of a manager or a snake, rather than of a picture.

namespace coilrun {

class SkinItemApplicator_BlockBegin : public SkinItemApplicator_ColorBase {
public:
    Ref<BlockColorManager> blockColorManager;

private:
    void OnColorChange(Color value) override {
        if (Target(blockColorManager)) blockColorManager->begin = value;
    }
};

class SkinItemApplicator_BlockEnd : public SkinItemApplicator_ColorBase {
public:
    Ref<BlockColorManager> blockColorManager;

private:
    void OnColorChange(Color value) override {
        if (Target(blockColorManager)) blockColorManager->end = value;
    }
};

class SkinItemApplicator_LevelProgressionBarEmptyColor : public SkinItemApplicator_ColorBase {
public:
    Ref<LevelProgressionBar> levelProgressionBar;

private:
    void OnColorChange(Color value) override {
        if (Target(levelProgressionBar)) levelProgressionBar->emptyColor = value;
    }
};

class SkinItemApplicator_BallSpacingScale : public SkinItemApplicator_FloatBase {
public:
    Ref<BallSnake> ballSnake;

private:
    void OnFloatChange(float value) override {
        // BallSnake::Spacing() multiplies this with the snake's own spacing, so 0.8 on 0.75 puts
        // balls 0.6 apart from the next laying on.
        if (Target(ballSnake)) ballSnake->spacingScale = value;
    }
};

class SkinItemApplicator_SnakeOrientationMode : public SkinItemApplicatorBase {
public:
    Ref<BallSnake> ballSnake;

    // The type and name declared here must match those that OnSkinChange asks for.
    SkinItemRead Reads() const override {
        return SkinItemRead::Of<SkinItem_ESnakeOrientationMode>(skinItemName);
    }

private:
    void OnSkinChange() override {
        const auto* item = GetSkinItem<SkinItem_ESnakeOrientationMode>(skinItemName);
        // Without such an item in the skin, the snake keeps the mode it has.
        if (item && Target(ballSnake)) ballSnake->snakeOrientationMode = item->mode;
    }
};

}  // namespace coilrun
