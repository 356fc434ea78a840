#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "support/Process.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using namespace std::chrono;

TEST(System, TellsTheLanguageFromTheLocale) {
    // LANGUAGE and LC_ALL are emptied because they would outrank LC_MESSAGES; LANG decides only
    // when that is empty, as in the first case.
    const ScopedEnvironment language("LANGUAGE", ""), all("LC_ALL", ""), fallback("LANG", "de_DE.UTF-8");
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"", SystemLanguage::German},
        {"ko", SystemLanguage::Korean},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"kok_IN", SystemLanguage::Other},
        {"C", SystemLanguage::Other},
    };
    for (const auto& [locale, expected] : cases) {
        const ScopedEnvironment messages("LC_MESSAGES", locale);
        EXPECT_EQ(DeviceLanguage(), expected) << locale;
    }
}

TEST(System, OpensOnlyWebAndMailLinksAndPassesThemOnLetterForLetter) {
    const TempDir temp;
    // Only the empty temporary folder is searched, so no real opener can start.
    const ScopedEnvironment path("PATH", temp.Path());
    EXPECT_FALSE(OpenLink("https://example.com/")) << "there is no opener yet";

    // Logs each argument on a line of its own, so a link split into several would show.
    WriteFileWhole(temp / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(temp / "xdg-open", std::filesystem::perms::owner_all);
    // The last link has an allowed scheme but contains a line break, which alone must get it
    // refused.
    for (const char* link :
         {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://example.com/\nx"}) {
        EXPECT_FALSE(OpenLink(link)) << link;
    }
    // Spaces, quotes and substitutions would change if a shell ever read the link.
    const std::string link = "mailto:help@example.com?subject=a b&body=$(id);`id`'\"";
    EXPECT_TRUE(OpenLink(link));
    // The opener may still be running when OpenLink returns. As the script appends, a refused link
    // passed on earlier would show here too.
    EXPECT_TRUE(Eventually([&] { return ReadFile(temp / "xdg-open.log") == link + "\n"; }));
}

TEST(System, FindsTheUsersFolders) {
    const TempDir temp;
    // A relative or empty XDG path counts as unset, so the defaults under HOME apply.
    const ScopedEnvironment home("HOME", temp.Path()), data("XDG_DATA_HOME", "relative"), config("XDG_CONFIG_HOME", "");
    EXPECT_EQ(UserDataFolder(), temp / ".local/share/threematch");
    EXPECT_EQ(DownloadFolder(), temp / "Downloads");

    WriteFileWhole(temp / ".config/user-dirs.dirs", "# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Mis descargas\"\n");
    EXPECT_EQ(DownloadFolder(), temp / "Mis descargas");
}

TEST(System, TheClocksOffsetFollowsSummerTime) {
    // Spells out the rule: one hour ahead of UTC, two from the last Sunday in March to the last in
    // October.
    const ScopedEnvironment zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(SystemClock().LocalOffset(sys_days(2030y / January / 15)), 1h);
    EXPECT_EQ(SystemClock().LocalOffset(sys_days(2030y / July / 15)), 2h);
}

}  // namespace
}  // namespace platform
