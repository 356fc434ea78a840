/*
 * Checks the game's finished sound clips and the step that renders such clips from recipes. Levels
 * and lengths are measured by running sox on the files and reading numbers from its report. The
 * recipe tests write a small recipe into a temporary folder, pack it, and then measure the clip or
 * compare the error message.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "pack/Sound.h"
#include "pack/Work.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// What sox measures in a sound file, or in the part of it that the effects leave.
class Measures {
public:
    explicit Measures(const Path& file, std::vector<std::string> effects = {}) {
        effects.insert(effects.begin(), {"sox", file, "-n"});
        effects.push_back("stats");
        // The effects come before stats, so the numbers describe what the effects leave over.
        m_report = RunProcess(effects);
    }

    double operator[](const std::string& label) const {
        // Takes the first number after the label, which for a clip with several channels is the
        // overall value. The label must be spelt as sox prints it.
        return std::stod(m_report.substr(m_report.find(label) + label.size()));
    }

private:
    std::string m_report;
};

class SoundStep : public testing::Test {
protected:
    SoundStep() {
        std::filesystem::create_directories(m_dir / "Audio");
        // The recipes below can name this instrument and no other, which is why tuba counts as
        // unknown.
        WriteFile(m_dir / "Audio/instruments.txt", "vibes 11 ring\n");
    }

    void Pack(const std::string& recipe) {
        WriteFile(m_dir / "Audio/test.recipe", recipe);
        Output output(m_dir / "out");
        PackSound(m_dir.Path(), Cache(m_dir / "cache"), output);
    }

    TempDir m_dir;
};

TEST(GameClips, NoneIsSilentOrClippedAndMusicLastsHalfAMinute) {
    const Path folder = platform::ExecutableFolder() / "resources/Audio";
    std::istringstream list(ReadFile(folder / "clips.txt"));
    int tracks = 0;
    for (std::string name, seconds; std::getline(list, name, '|') && std::getline(list, seconds);) {
        SCOPED_TRACE(name);
        const Measures clip(folder / (name + ".ogg"));
        EXPECT_GT(clip["RMS lev dB"], -36);
        EXPECT_LT(clip["Pk lev dB"], -1);
        EXPECT_NEAR(clip["DC offset"], 0, 0.005);
        EXPECT_NEAR(clip["Length s"], std::stod(seconds), 0.002);
        if (name.find("_bgm") == std::string::npos) continue;

        ++tracks;
        EXPECT_GE(clip["Length s"], 30);
        // Looks at the last quarter of a second, where silence would be heard as a pause each time
        // the music starts over.
        EXPECT_GT(Measures(folder / (name + ".ogg"), {"trim", "-0.25"})["RMS lev dB"], -45) << "a gap at the seam";
    }
    EXPECT_EQ(tracks, 4);
}

TEST_F(SoundStep, ALoopsTailRingsOnIntoItsStart) {
    // At 120 beats a minute the rest lasts 1.5 seconds and the note fills the last half second of
    // the 2. Any sound at the very start must therefore be the note's tail, carried over the seam,
    // and by 1.3 seconds it has to have faded.
    WriteFile(m_dir / "Audio/late.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz3 c|\n");
    Pack("[late] 2 -6\nloop late.abc\n");

    const Path clip = m_dir / "out/Audio/late.ogg";
    EXPECT_GT(Measures(clip, {"trim", "0", "0.1"})["RMS lev dB"], -40);
    EXPECT_LT(Measures(clip, {"trim", "1.3", "0.1"})["RMS lev dB"], -50);
}

TEST_F(SoundStep, AChangedRecipeIsRenderedAgain) {
    for (const int pitch : {300, 3000}) {
        Pack("[beep] 0.3 -6\nsynth 0 0.3 sine " + std::to_string(pitch) + "\n");
        // The filter keeps what lies above 2000 Hz, so the tone of 3000 stays loud and that of 300
        // nearly vanishes. Both clips share a name and a cache, and a stale one would show here.
        const double treble = Measures(m_dir / "out/Audio/beep.ogg", {"sinc", "2000"})["RMS lev dB"];
        EXPECT_EQ(treble > -20, pitch == 3000);
    }
}

TEST_F(SoundStep, AFaultIsReportedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"play vibes 90 c", "test.recipe:1: expected [name] first"},
        {"[a] 1 -6\n# comment\nplay tuba 90 c", "test.recipe:3: unknown instrument tuba"},
        {"[a] 1 -6\n[a] 1 -6", "test.recipe:2: a second clip named a"},
        {"[../a] 1 -6", "test.recipe:1: a clip needs a name"},
        {"[a] 1", "test.recipe:1: expected the peak"},
        {"[a] 1 -6\nstep 0", "test.recipe:2: the step"},
        {"[a] 1 -6", "test.recipe:1: clip a: it has nothing to play"},
        {"[a] 1 -6\nplay vibes 90 c ? e", "test.recipe:1: clip a: its notes are faulty"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Pack(fault.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace pack
