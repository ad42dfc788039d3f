/*
 * Settles which language code is in use and passes it to `Localisation`. At wake the supported
 * languages are indexed by device language, the default is published, and then the stored or
 * initial code is selected. Later choices by the player go through the same `Select`, which raises
 * the change event.
 */
#include "kits/localisation/language.h"

#include <algorithm>
#include <array>

#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "kits/localisation/localisation.h"

namespace coilrun {
namespace {

SystemLanguage DeviceLanguage() {
    // In the order of the enumeration, so that a code that is not here comes out as Unknown.
    constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Unknown)> isoCodes{
        "ar", "zh", "nl", "en", "fr", "de", "he", "it", "ja", "ko", "pl", "pt", "ru", "es", "tr"};
    // The position found is the enumeration's value: "fr" is at 4, which is `French`. A miss gives
    // 15, which is `Unknown`.
    const auto found = std::ranges::find(isoCodes, Host::Current().LanguageCode());
    return static_cast<SystemLanguage>(found - isoCodes.begin());
}

}  // namespace

// The code is stored even if it is already selected, so a language that came from the device
// becomes a lasting choice.
void Language::SetSelectedLanguageCode(const std::string& code) {
    Preferences::SetString(mc_oSelectedLanguageCodeSaveKey, code);
    Select(code);
}

std::string Language::DefaultLanguageCode() const {
    return CodeOf(defaultSystemLanguage, Localisation::DefaultLanguageCode());
}

std::string Language::InitialLanguageCode() const {
    const bool overridden = overrideSystemLanguageInEditor && Object().GetScene().Editing();
    return CodeOf(overridden ? editorOverrideSystemLanguage : DeviceLanguage(), DefaultLanguageCode());
}

void Language::Wake() {
    if (!ClaimInstance(OnDuplicate::StaySilent)) return;
    for (const LanguageDefinition& definition : supportedLanguages) {
        // The first definition of a device language wins; a repeated one is logged and left out.
        if (!languageDefinitionBySystemLanguage.emplace(definition.systemLanguage, definition).second) {
            Log::Error("Language : {} repeats another language's device language", definition.languageCode);
        }
    }
    // The table must be full by now, because the default code is looked up in it.
    Localisation::SetDefaultLanguageCode(DefaultLanguageCode());
    const std::string stored =
        Preferences::GetString(mc_oSelectedLanguageCodeSaveKey, mc_oUndefinedLanguageCode);
    Select(stored == mc_oUndefinedLanguageCode ? InitialLanguageCode() : stored);
}

void Language::Select(const std::string& code) {
    if (code == selectedLanguageCode) return;
    selectedLanguageCode = code;
    // `Localisation` is updated before the event, so listeners already read texts in the new
    // language.
    Localisation::SetSelectedLanguageCode(code);
    onLanguageChange.Raise();
}

std::string Language::CodeOf(SystemLanguage language, const std::string& unsupported) const {
    const auto found = languageDefinitionBySystemLanguage.find(language);
    return found == languageDefinitionBySystemLanguage.end() ? unsupported : found->second.languageCode;
}

}  // namespace coilrun
