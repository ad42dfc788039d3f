/*
 * Fills labels and world texts with localised strings and fonts as their components wake. Strings
 * come from `Localisation` in the selected language, and world text fonts go through
 * `FontLocalisation`, so both have to be set up first.
 */
#include "kits/localisation/localised_texts.h"

#include "engine/text/world_text.h"
#include "engine/ui/label.h"

namespace coilrun {

void LocalisedUIText::Wake() {
    const ETextCase textCase = caseMode == CaseMode::ForceUpperCase   ? ETextCase::UpperCase
                               : caseMode == CaseMode::ForceLowerCase ? ETextCase::LowerCase
                                                                      : ETextCase::Free;
    // The case applies to the prefix and suffix as well.
    Object().Require<Label>().SetText(InCase(prefix + localisedText.Value() + suffixe, textCase));
}

void LocalisedTextMeshFont::UpdateFont() {
    auto& textMesh = Object().Require<WorldText>();
    // Recorded on the first call only; later calls would otherwise take swapped values for the
    // original ones.
    if (!initialTextMeshFontParameters)
        initialTextMeshFontParameters = {textMesh.style.font, textMesh.style.size};
    FontLocalisation::Apply(textMesh, *initialTextMeshFontParameters);
}

void LocalisedTextMesh::Wake() {
    const ETextCase textCase = forceUpper ? ETextCase::UpperCase : ETextCase::Free;
    Object().Require<WorldText>().SetText(InCase(prefix + localisedText.Value() + suffixe, textCase));
    // This `Wake` replaces the base class's, so the font has to be updated here.
    UpdateFont();
}

void LocalisedTextFont::Wake() {
    TextStyle& style = Object().Require<Label>().style;
    const bool japanese = Localisation::SelectedLanguageCode() == "jap";
    style.font = japanese ? fontJap : fontDefault;
    // Other languages keep the label's own size and weight.
    if (!japanese) return;
    style.size = static_cast<float>(fontSizeJap);
    if (boldJap) style.bold = true;
}

}  // namespace coilrun
