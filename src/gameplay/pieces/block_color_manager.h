#pragma once

#include "engine/core/color.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// The scale of colours that blocks take by their value.
class BlockColorManager : public Component, public Singleton<BlockColorManager> {
public:
    /// Runs from `begin` to `end`, in place of the hues below.
    bool useColor = false;
    Color begin;
    Color end;
    float a = 1;
    /// Hues in degrees; saturation and brightness out of 255.
    float hBegin = 0;
    float hEnd = 180;
    float s = 210;
    float b = 210;
    int blockValueBegin = 1;
    int blockValueEnd = 50;

    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }
    /// `inverse` turns the scale round, with `useColor` only.
    Color GetBlockColor(int blockValue, bool inverse) const;
    Color GetBlockColorPercent(float blockValuePercent, bool inverse) const;

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
