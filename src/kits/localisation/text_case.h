#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace coilrun {

class WorldText;

enum class ETextCase { Free, UpperCase, LowerCase };

/// Changes the case of Latin, Greek and Cyrillic letters, whatever the machine's locale.
std::string InCase(std::string_view text, ETextCase textCase);

/// Keeps the world text of its object in one case.
class TextMeshCase : public Component {
public:
    ETextCase textCase = ETextCase::Free;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<WorldText> textMesh;
    /// What was last written and in which case, so that an unchanged text costs nothing.
    std::string written;
    ETextCase writtenCase = ETextCase::Free;
};

}  // namespace coilrun
