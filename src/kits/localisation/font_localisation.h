#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/singleton.h"
#include "kits/localisation/text_case.h"

namespace coilrun {

enum class FontStyle { Normal, Bold };

struct LanguageFont {
    Font font;
    /// 0.1 makes the text a tenth bigger.
    float characterScaleOffset = 0;
    ETextCase textCase = ETextCase::Free;
    FontStyle fontStyle = FontStyle::Normal;
};

/// One language's fonts. Each stands in for the reference language's font at the same place in its list.
class FontLocalisationScheme : public Component {
public:
    std::vector<LanguageFont> fonts;
};

/// How a world text was set before any swap.
struct TextMeshFontParameters {
    Font font;
    float characterSize = 0;
};

/// Swaps the fonts of world texts for those of the language that is selected when it wakes.
class FontLocalisation : public Component, public Singleton<FontLocalisation> {
public:
    struct LanguageFonts {
        /// Or "fallback", for every language without an entry.
        std::string languageCode;
        Ref<FontLocalisationScheme> fontLocalisationScheme;
    };

    std::string referenceLanguageCode = "en";
    std::vector<LanguageFonts> languageFonts;

    /// Does nothing unless this and `Language` exist and the initial font is in the reference scheme.
    static void Apply(WorldText& textMesh, const TextMeshFontParameters& initial);

private:
    void Wake() override;
    const FontLocalisationScheme* SchemeOf(const std::string& code,
                                           const FontLocalisationScheme* absent) const;

    std::map<std::string, Ref<FontLocalisationScheme>> fontSchemeByLanguageCode;
    std::unordered_map<Symbol, LanguageFont> referenceFontToCurrentLanguageFont;
};

}  // namespace coilrun
