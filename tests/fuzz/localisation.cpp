/*
 * Feeds the input to the text lookup twice, first as the English text table and then as a language
 * code.
 */
#include "kits/localisation/localisation.h"

#include <fstream>

#include "engine/storage/temporary_folder.h"
#include "fuzz_target.h"

namespace coilrun {

void Fuzz(std::string_view text, HeadlessHost& host, Runtime&) {
    // Shared by all runs of the process; each one overwrites the same file.
    static const TemporaryFolder folder;
    host.programFolder = folder.Path();
    std::filesystem::create_directories(folder.Path() / "assets/texts/en");
    std::ofstream(folder.Path() / "assets/texts/en/texts.xml", std::ios::binary) << text;
    Localisation::FlipString(Localisation::GetString("a", "en"));
    // As a stored language code.
    Localisation::GetString("a", text);
}

}  // namespace coilrun
