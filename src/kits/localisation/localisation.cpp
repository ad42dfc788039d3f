/*
 * Loads texts from XML on demand and looks them up by id. The shared state holds the default code,
 * the selected code and a cache of languages. `View` asks the cache for a language; a miss
 * constructs it, which reads its files at once. A text that is missing there is sought in the
 * default language, and failing that the id is returned. The flipping functions are separate and
 * touch none of this state.
 */
#include "kits/localisation/localisation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

constexpr std::string_view initialLanguageCode = "en-GB";

// Both codes start out the same, so texts can be looked up before a `Language` component has set
// either.
struct Languages {
    std::string defaultLanguageCode{initialLanguageCode};
    std::string selectedLanguageCode{initialLanguageCode};
    std::map<std::string, Localisation::LocalisedLanguage, std::less<>> languageByLanguageCode;
};

LaunchState<Languages> languages;

/// The code may come from saved progress, and must not lead anywhere but to a language's folder.
bool IsFolderName(std::string_view code) {
    // The parameter is unsigned because `std::isalnum` is undefined for negative values, which
    // bytes beyond ASCII would give where `char` is signed.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !code.empty() && std::ranges::all_of(code, allowed);
}

std::ptrdiff_t LineAt(std::string_view text, std::ptrdiff_t offset) {
    return 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
}

}  // namespace

Localisation::LocalisedLanguage::LocalisedLanguage(std::string code) : languageCode(std::move(code)) {
    Load();
}

const std::string* Localisation::LocalisedLanguage::Find(std::string_view id) const {
    const auto found = stringById.find(id);
    return found == stringById.end() ? nullptr : &found->second;
}

void Localisation::LocalisedLanguage::Load() {
    // A refused code still gives a usable language, just one without texts.
    if (!IsFolderName(languageCode)) return;
    for (const std::string& path : Resources::List("texts/" + languageCode)) LoadFile(path);
}

void Localisation::LocalisedLanguage::LoadFile(const std::string& path) {
    const auto xml = Resources::Read(path);
    if (!xml) return;
    pugi::xml_document document;
    // `parse_ws_pcdata` keeps text that is nothing but white space, which pugixml would otherwise
    // drop, so a translation can be a single space.
    const auto parsed =
        document.load_buffer(xml->data(), xml->size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return Log::Error("Localisation : {} line {} : {}", path, LineAt(*xml, parsed.offset),
                          parsed.description());
    }

    // Joins all the text inside an element, including that of nested elements.
    const pugi::xpath_query innerText("string(.)");
    pugi::xpath_node_set entries = document.select_nodes("//String");
    // A node set need not be in document order. Sorting makes the first of two equal ids in a file
    // the one that is kept.
    entries.sort();
    for (const pugi::xpath_node& entry : entries) {
        const std::string id = entry.node().attribute("id").value();
        const std::string text = innerText.evaluate_string(entry);
        if (id.empty()) {
            Log::Error("Localisation : {} line {} : a text has no id", path,
                       LineAt(*xml, entry.node().offset_debug()));
        } else if (const auto [existing, added] = stringById.emplace(id, text); !added) {
            // `stringById` is shared by all files of the language, so an id repeated in another
            // file ends here too.
            Log::Error(
                "The translation for {} in {} Already exist : {}\nThe new translation : {} will be ignored.",
                id, languageCode, existing->second, text);
        }
    }
}

std::string_view Localisation::View(std::string_view id, std::string_view languageCode) {
    const std::string* text = GetLanguage(languageCode).Find(id);
    // An empty translation counts as found and does not fall back; only a missing one does.
    if (!text && languageCode != DefaultLanguageCode()) text = GetDefaultLanguage().Find(id);
    return text ? *text : id;
}

const Localisation::LocalisedLanguage& Localisation::GetLanguage(std::string_view languageCode) {
    const auto found = languages->languageByLanguageCode.find(languageCode);
    return found == languages->languageByLanguageCode.end() ? CreateLanguage(languageCode) : found->second;
}

const Localisation::LocalisedLanguage& Localisation::CreateLanguage(std::string_view languageCode) {
    const std::string code(languageCode);
    // The element is built in place and stays cached even without any texts, so its folder is not
    // listed again at each lookup. Adding to a `std::map` does not move its elements, so
    // references handed out earlier stay valid.
    return languages->languageByLanguageCode.try_emplace(code, code).first->second;
}

const std::string& Localisation::DefaultLanguageCode() {
    return languages->defaultLanguageCode;
}

void Localisation::SetDefaultLanguageCode(std::string code) {
    languages->defaultLanguageCode = std::move(code);
}

const std::string& Localisation::SelectedLanguageCode() {
    return languages->selectedLanguageCode;
}

void Localisation::SetSelectedLanguageCode(std::string code) {
    languages->selectedLanguageCode = std::move(code);
}

// "ab\ncd" becomes "ba\ndc". The last line has no line break after it and is added behind the
// loop.
std::string Localisation::FlipString(std::string_view text) {
    std::string flipped;
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        flipped += Reverse(text.substr(0, end)) + '\n';
    }
    return flipped + Reverse(text);
}

// Works on whole characters, since reversing bytes would break every character that takes more
// than one in UTF-8.
std::string Localisation::Reverse(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += utf8::TakeFirst(text);
    std::ranges::reverse(characters);
    std::string reversed;
    for (const char32_t character : characters) utf8::Append(reversed, character);
    return reversed;
}

}  // namespace coilrun
