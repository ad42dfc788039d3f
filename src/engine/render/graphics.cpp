#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/launch_state.h"
#include "engine/host/host.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace coilrun {
namespace {

/// An int as unsigned, in the same order.
std::uint64_t Ordered(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000U;
}

struct Visible {
    explicit Visible(Renderer& renderer)
        : layerAndOrder(Ordered(renderer.SortingLayerIndex()) << 32 | Ordered(renderer.sortingOrder)),
          queue(renderer.Surface().renderQueue),
          runOrder(renderer.RunOrder()),
          renderer(&renderer) {}

    /// By sorting layer, sorting order, render queue and then creation order, the first two in one number.
    bool operator<(const Visible& other) const {
        if (layerAndOrder != other.layerAndOrder) return layerAndOrder < other.layerAndOrder;
        if (queue != other.queue) return queue < other.queue;
        return runOrder < other.runOrder;
    }

    std::uint64_t layerAndOrder;
    int queue;
    std::uint64_t runOrder;
    Renderer* renderer;
};

struct Workspace {
    // Room for a busy frame from the start, so that play never has to grow the buffers.
    Workspace() {
        picture.vertices.reserve(1 << 14);
        picture.indices.reserve(1 << 16);
        visible.reserve(1 << 10);
        laidOut.reserve(1 << 10);
        starts.reserve(1 << 10);
    }

    Picture picture;
    Atlas atlas;
    std::vector<Visible> visible;
    /// For sorting `visible`.
    std::vector<Visible> laidOut;
    std::vector<std::uint32_t> starts;
};

LaunchState<Workspace> workspace;

/// Sorts the renderers by laying them out in the last picture's order and moving the few that changed place:
/// from one picture to the next, most keep theirs. Where too many did, it sorts afresh.
void SortAsBefore(std::vector<Visible>& visible) {
    const std::uint32_t count = static_cast<std::uint32_t>(visible.size());
    const auto before = [count](const Visible& entry) {
        return std::min(entry.renderer->lastDrawnAt, count);
    };
    // Counted out by their places before, those without one at the end.
    std::vector<std::uint32_t>& starts = workspace->starts;
    starts.assign(count + 2, 0);
    for (const Visible& entry : visible) ++starts[before(entry) + 1];
    for (std::uint32_t place = 1; place < count + 2; ++place) starts[place] += starts[place - 1];
    std::vector<Visible>& laidOut = workspace->laidOut;
    laidOut.resize(count, visible.front());
    for (const Visible& entry : visible) laidOut[starts[before(entry)]++] = entry;

    std::size_t moves = 0;
    const std::size_t allowed = 8 * static_cast<std::size_t>(count);
    for (auto next = laidOut.begin() + 1; next < laidOut.end() && moves <= allowed; ++next) {
        const Visible entry = *next;
        auto place = next;
        for (; place != laidOut.begin() && entry < *(place - 1); --place, ++moves) *place = *(place - 1);
        *place = entry;
    }
    visible.swap(laidOut);
    if (moves > allowed) std::sort(visible.begin(), visible.end());
}

/// Without a camera, a world unit is a pixel.
void PaintScene(Painter& painter, Scene& scene, const Camera* camera) {
    const Rect view = camera ? camera->VisibleBounds() : painter.Clip();
    std::vector<Visible>& visible = workspace->visible;
    visible.clear();
    scene.Service<ActiveList<Renderer>>().ForEach([&](Renderer& renderer) {
        if (renderer.MayShowIn(view)) visible.emplace_back(renderer);
    });
    if (!visible.empty()) SortAsBefore(visible);
    for (std::uint32_t place = 0; place < visible.size(); ++place)
        visible[place].renderer->lastDrawnAt = place;

    const Affine worldToScreen = camera ? camera->WorldToScreen() : Affine{};
    const float pixelsPerUnit = camera ? camera->PixelsPerUnit() : 1;
    for (const Visible& entry : visible) {
        painter.SetPixelsPerUnit(pixelsPerUnit);
        entry.renderer->Paint(painter, worldToScreen * Affine::Of(entry.renderer->Object().LocalToWorld()));
    }
}

void PaintDebugLines(Painter& painter, const Camera& camera) {
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        painter.DrawLine(camera.WorldToScreenPoint(line.from), camera.WorldToScreenPoint(line.to),
                         line.color);
    }
}

/// A game behind a screen of the overlay is neither drawn nor has its art rasterised: at a first launch that
/// is the menu behind the privacy question.
bool OverlayHidesScreen() {
    bool hidden = false;
    Scene::Overlay().Service<ActiveList<Canvas>>().ForEach(
        [&hidden](const Canvas& canvas) { hidden = hidden || canvas.HidesScreen(); });
    return hidden;
}

void PaintFrame() {
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->background : colors::black;
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
    };
    workspace->picture.background = {byte(background.r), byte(background.g), byte(background.b), 255};
    Painter painter(workspace->picture, workspace->atlas);
    if (!OverlayHidesScreen()) {
        PaintScene(painter, Scene::Main(), camera);
        if (camera) PaintDebugLines(painter, *camera);
    }
    PaintScene(painter, Scene::Overlay(), nullptr);
}

/// A quarter as tall as it is wide to begin with: a screen of a phone packs into about half of that.
glm::ivec2 FirstAtlasSize(glm::ivec2 screen) {
    const int width = screen.y > 1200 ? 2048 : 1024;
    return {width, width / 4};
}

/// It grows down to a square first, then doubles.
glm::ivec2 GrownAtlasSize(glm::ivec2 size) {
    return size.y < size.x ? glm::ivec2(size.x, size.y * 2) : size * 2;
}

/// What earlier screens left in the atlas makes way, and it grows when one frame alone would crowd it.
void MakeRoom() {
    constexpr int largestSide = 4096;
    Atlas& atlas = workspace->atlas;
    glm::ivec2 size = atlas.Size();
    do {
        atlas.Reset(size);
        PaintFrame();
        size = GrownAtlasSize(size);
    } while (atlas.IsCrowded() && size.x <= largestSide);
}

}  // namespace

const Picture& Graphics::Compose() {
    Picture& picture = workspace->picture;
    Atlas& atlas = workspace->atlas;
    // After a resize every cell has the wrong size.
    if (const glm::ivec2 size = Screen::Size(); std::exchange(picture.size, size) != size) {
        atlas.Reset(FirstAtlasSize(size));
    }
    PaintFrame();
    if (atlas.Overflowed()) MakeRoom();
    picture.atlasSize = atlas.Size();
    return picture;
}

void Graphics::Prepare(std::span<const Sprite> sprites, Vec2 size) {
    // Nothing is drawn for a host that shows no picture.
    if (!Host::Current().WantsPicture()) return;
    const Camera* camera = Camera::Main();
    workspace->atlas.Prepare(sprites, Painter::RasterSizes(size, camera ? camera->PixelsPerUnit() : 1));
}

void Graphics::Present() {
    Compose();
    Picture& picture = workspace->picture;
    picture.patches.swap(workspace->atlas.Patches());
    Host::Current().Present(picture);
    picture.patches.clear();
}

}  // namespace coilrun
