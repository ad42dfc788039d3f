#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace coilrun {

/// Texts by id. A language is the XML files of "texts/<code>/", read when it is first asked for.
class Localisation {
public:
    class LocalisedLanguage {
    public:
        explicit LocalisedLanguage(std::string languageCode);

        /// Null when the language has no such text.
        const std::string* Find(std::string_view id) const;

    private:
        void Load();
        void LoadFile(const std::string& path);

        std::string languageCode;
        std::map<std::string, std::string, std::less<>> stringById;
    };

    /// The text in that language, else in the default language, else the id itself.
    static std::string GetString(std::string_view id, std::string_view languageCode) {
        return std::string(View(id, languageCode));
    }
    static std::string GetString(std::string_view id) { return std::string(View(id)); }
    /// The same without a copy. It may be a view of `id`.
    static std::string_view View(std::string_view id, std::string_view languageCode = SelectedLanguageCode());

    static const LocalisedLanguage& GetLanguage(std::string_view languageCode);
    static const LocalisedLanguage& GetDefaultLanguage() { return GetLanguage(DefaultLanguageCode()); }

    static const std::string& DefaultLanguageCode();
    static void SetDefaultLanguageCode(std::string code);
    static const std::string& SelectedLanguageCode();
    static void SetSelectedLanguageCode(std::string code);

    /// Reverses each line and keeps the order of the lines, for languages written right to left.
    static std::string FlipString(std::string_view text);
    static std::string Reverse(std::string_view text);

private:
    static const LocalisedLanguage& CreateLanguage(std::string_view languageCode);
};

struct LocalisedString {
    std::string localisationID;

    std::string Value() const { return Localisation::GetString(localisationID); }
};

}  // namespace coilrun
