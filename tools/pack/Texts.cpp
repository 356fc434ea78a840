/*
 * Copies the settings and packs each text file of the listed folders into an encrypted zip of its
 * own, whose password is derived from the settings' zipCode.
 */
#include "pack/Texts.h"

#include <fmt/core.h>

#include "platform/Settings.h"
#include "platform/Zip.h"

namespace pack {
namespace {

constexpr const char* kSettings = "settings.json";

constexpr struct {
    const char* assets;
    const char* resources;
} kFolders[] = {
    {"Table", "Table"},
    {"Data/Stage/A", "Data/Stage"},
    {"Data/Stage/A/Item", "Data/Stage/Item"},
};

}  // namespace

void PackTexts(const Path& assets, const Cache& cache, Output& output) {
    output.Copy(kSettings, assets / kSettings);
    const std::string password =
        platform::ZipPasswordFromCode(platform::Settings::Load(assets / kSettings).Text("zipCode"));
    for (const auto& folder : kFolders) {
        for (const Path& file : ListFiles(assets / folder.assets, ".txt")) {
            // The entry keeps the full file name while the archive swaps the extension:
            // Table/x.txt becomes Table/x.zip with x.txt inside. Entry name, text and password
            // digest are all in the cache key, so a change to any one of them calls for a new
            // archive.
            const std::string entry = file.filename();
            const std::string text = ReadFile(file);
            // Cached not for speed but because encryption never gives the same bytes twice.
            const Path archive =
                cache.Get(fmt::format("zip {} {}\n{}", Digest(password), entry, text), ".zip",
                          [&](const Path& zip) { WriteFile(zip, platform::ZipOneEntry(entry, text, password)); });
            output.Copy(fmt::format("{}/{}.zip", folder.resources, file.stem().c_str()), archive);
        }
    }
}

}  // namespace pack
