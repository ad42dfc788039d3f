/*
 * Replaces a world text's font, size, weight and letter case to suit the selected language. `Wake`
 * pairs the reference scheme's fonts with the current scheme's by position and stores the pairs
 * under the reference font's name; `Apply` looks them up. The pairs are built once, so the
 * language has to be selected before this component wakes.
 */
#include "kits/localisation/font_localisation.h"

#include "engine/text/world_text.h"
#include "kits/localisation/language.h"
#include "kits/localisation/localisation.h"

namespace coilrun {

void FontLocalisation::Apply(WorldText& textMesh, const TextMeshFontParameters& initial) {
    if (!Instance() || !Language::Instance()) return;
    const auto& swaps = Instance()->referenceFontToCurrentLanguageFont;
    // The lookup uses the initial font, since a text that was already swapped no longer carries a
    // reference font.
    const auto found = swaps.find(initial.font.Name());
    if (found == swaps.end()) return;

    const LanguageFont& swap = found->second;
    textMesh.style.font = swap.font;
    // Starting from the initial size keeps repeated calls from adding up: 10 with an offset of 0.1
    // gives 11 each time.
    textMesh.style.size = initial.characterSize * (1 + swap.characterScaleOffset);
    textMesh.style.bold = swap.fontStyle == FontStyle::Bold;
    textMesh.Object().GetOrAdd<TextMeshCase>().textCase = swap.textCase;
}

void FontLocalisation::Wake() {
    if (!ClaimInstance(OnDuplicate::StaySilent)) return;
    Object().KeepAcrossReloads();
    for (const LanguageFonts& entry : languageFonts) {
        // `emplace` keeps the first scheme when a code is repeated.
        if (!fontSchemeByLanguageCode.emplace(entry.languageCode, entry.fontLocalisationScheme).second) {
            Log::Error("FontLocalisation : {} has two schemes", entry.languageCode);
        }
    }
    const FontLocalisationScheme* reference = SchemeOf(referenceLanguageCode, nullptr);
    if (!reference) return Log::Error("FontLocalisation : {} has no scheme", referenceLanguageCode);

    // The order of choice is the selected language, then "fallback", then the reference itself, so
    // this pointer cannot be null.
    const auto& current =
        SchemeOf(Localisation::SelectedLanguageCode(), SchemeOf("fallback", reference))->fonts;
    for (std::size_t i = 0; i < reference->fonts.size(); ++i) {
        const LanguageFont& original = reference->fonts[i];
        // A shorter current list leaves the remaining reference fonts standing for themselves.
        referenceFontToCurrentLanguageFont.emplace(original.font.Name(),
                                                   i < current.size() ? current[i] : original);
    }
}

const FontLocalisationScheme* FontLocalisation::SchemeOf(const std::string& code,
                                                         const FontLocalisationScheme* absent) const {
    const auto found = fontSchemeByLanguageCode.find(code);
    return found != fontSchemeByLanguageCode.end() && found->second ? found->second.Get() : absent;
}

}  // namespace coilrun
