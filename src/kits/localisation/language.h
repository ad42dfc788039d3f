/*
 * Maps device languages to language codes and holds the selected code. The map is built from
 * `supportedLanguages` at wake, so later changes to that list do not reach it. The change event is
 * static and can be subscribed to before an instance exists.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

// The values double as positions in the code table of `DeviceLanguage`. A new language needs the
// same place in both, ahead of `Unknown`.
enum class SystemLanguage {
    Arabic,
    Chinese,
    Dutch,
    English,
    French,
    German,
    Hebrew,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Unknown,
};

struct LanguageDefinition {
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string languageCode = "en";
    bool rightToLeft = false;
    bool flip = false;
};

/// Chooses the language at launch: the player's stored choice, else the device's, else the default.
class Language : public Component, public Singleton<Language> {
public:
    static constexpr std::string_view mc_oSelectedLanguageCodeSaveKey = "SelectedLanguageCode";
    // Marks "nothing stored" when the preference is read, so it cannot serve as a real language
    // code.
    static constexpr std::string_view mc_oUndefinedLanguageCode = "Undefined Language Code";
    static inline Event<> onLanguageChange;

    bool overrideSystemLanguageInEditor = false;
    SystemLanguage editorOverrideSystemLanguage = SystemLanguage::English;
    SystemLanguage defaultSystemLanguage = SystemLanguage::English;
    // Holds one default entry, so English with the code "en" is supported until the list is
    // replaced.
    std::vector<LanguageDefinition> supportedLanguages = std::vector<LanguageDefinition>(1);

    const std::string& SelectedLanguageCode() const { return selectedLanguageCode; }
    /// The player's choice, which is kept for later launches.
    void SetSelectedLanguageCode(const std::string& code);
    void SetLanguageCodeFromHTML(const std::string& code) { SetSelectedLanguageCode(code); }

    std::string DefaultLanguageCode() const;
    /// The device's language if it is supported, else the default.
    std::string InitialLanguageCode() const;

private:
    void Wake() override;
    void Select(const std::string& code);
    std::string CodeOf(SystemLanguage language, const std::string& unsupported) const;

    // Empty until the first `Select`, so any code that is not empty counts as a change at wake.
    std::string selectedLanguageCode;
    std::map<SystemLanguage, LanguageDefinition> languageDefinitionBySystemLanguage;
};

}  // namespace coilrun
