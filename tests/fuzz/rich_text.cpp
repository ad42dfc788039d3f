/*
 * Lays out and draws the input as rich text, once without wrapping and once with it.
 */
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "fuzz_target.h"

namespace coilrun {

void Fuzz(std::string_view text, HeadlessHost&, Runtime&) {
    for (const bool wrap : {false, true}) {
        auto& label = Scene::Main().Create("Text").Add<WorldText>();
        label.style = {.size = 12, .minSize = 8, .wrap = wrap};
        label.box = {100, 40};
        label.inlineSprites = {Sprite::Disc()};
        label.SetText(text);
        // Bytes are compared, not characters: 10 bytes in may give at most 30 out.
        Check(label.PlainText().size() <= 3 * text.size(), "a text grew");
    }
    Scene::Main().Wake();
    Graphics::Compose();
}

}  // namespace coilrun
