/*
 * Converts letters between cases with a fixed table of ranges, one character for one. `InCase`
 * serves single strings, while `TextMeshCase` checks its world text at every late update and
 * rewrites it when the text or the wanted case has changed.
 */
#include "kits/localisation/text_case.h"

#include <array>

#include "engine/core/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

namespace coilrun {
namespace {

/// Capitals from `first` to `last`, each `shift` away from its small letter. With a shift of 1 they
/// alternate.
struct Capitals {
    int first;
    int last;
    int shift;

    bool Contains(int character) const {
        // With a shift of 1, capitals sit at even distances from `first`: Ā is one, and ā right
        // after it is not.
        return character >= first && character <= last && (shift != 1 || (character - first) % 2 == 0);
    }
};

// The first match wins. Σ therefore becomes σ through the shift of 32, and the later row with 31
// only serves to turn a final ς into Σ. The Latin ranges stop at Ö and resume at Ø to leave out
// the signs × and ÷.
constexpr std::array<Capitals, 20> alphabets{{
    {U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32},   {U'Ā', U'Į', 1},  {U'Ĳ', U'Ķ', 1},
    {U'Ĺ', U'Ň', 1},  {U'Ŋ', U'Ŷ', 1},  {U'Ÿ', U'Ÿ', -121}, {U'Ź', U'Ž', 1},  {U'Ș', U'Ț', 1},
    {U'Ά', U'Ά', 38}, {U'Έ', U'Ί', 37}, {U'Ό', U'Ό', 64},   {U'Ύ', U'Ώ', 63}, {U'Α', U'Ρ', 32},
    {U'Σ', U'Ϋ', 32}, {U'Σ', U'Σ', 31}, {U'Ѐ', U'Џ', 80},   {U'А', U'Я', 32}, {U'Ґ', U'Ґ', 1},
}};

char32_t CharacterInCase(char32_t character, ETextCase textCase) {
    const auto code = static_cast<int>(character);
    for (const Capitals& capitals : alphabets) {
        if (textCase == ETextCase::LowerCase && capitals.Contains(code)) {
            return static_cast<char32_t>(code + capitals.shift);
        }
        if (textCase == ETextCase::UpperCase && capitals.Contains(code - capitals.shift)) {
            return static_cast<char32_t>(code - capitals.shift);
        }
    }
    // Characters without a counterpart in the table, such as digits or ß, stay as they are.
    return character;
}

}  // namespace

std::string InCase(std::string_view text, ETextCase textCase) {
    if (textCase == ETextCase::Free) return std::string(text);
    std::string changed;
    while (!text.empty()) utf8::Append(changed, CharacterInCase(utf8::TakeFirst(text), textCase));
    return changed;
}

void TextMeshCase::Start() {
    textMesh = Object().Get<WorldText>();
    // Applies the case right away instead of waiting for the next late update.
    LateUpdate();
}

void TextMeshCase::LateUpdate() {
    if (!textMesh || (textCase == writtenCase && textMesh->Text() == written)) return;
    // Converts the text as it now stands, so going back to `Free` does not restore the earlier
    // capitals.
    written = InCase(textMesh->Text(), textCase);
    writtenCase = textCase;
    textMesh->SetText(written);
}

}  // namespace coilrun
