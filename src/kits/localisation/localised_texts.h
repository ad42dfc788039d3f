#pragma once

#include <optional>
#include <string>

#include "kits/localisation/font_localisation.h"
#include "kits/localisation/localisation.h"

// These components fill their object's text once, at wake. They do not follow later changes of language.

namespace coilrun {

/// Puts a localised text in a label.
class LocalisedUIText : public Component {
public:
    enum class CaseMode { None, ForceUpperCase, ForceLowerCase };

    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    CaseMode caseMode = CaseMode::None;

private:
    void Wake() override;
};

/// Gives a world text the language's font.
class LocalisedTextMeshFont : public Component {
public:
    void UpdateFont();

protected:
    void Wake() override { UpdateFont(); }

private:
    std::optional<TextMeshFontParameters> initialTextMeshFontParameters;
};

/// Puts a localised text in a world text, in the language's font.
class LocalisedTextMesh : public LocalisedTextMeshFont {
public:
    std::string prefix;
    LocalisedString localisedText;
    std::string suffixe;
    bool forceUpper = false;

private:
    void Wake() override;
};

/// Gives a label a font of its own in Japanese.
class LocalisedTextFont : public Component {
public:
    Font fontDefault;
    Font fontJap;
    int fontSizeJap = 0;
    bool boldJap = false;

private:
    void Wake() override;
};

}  // namespace coilrun
