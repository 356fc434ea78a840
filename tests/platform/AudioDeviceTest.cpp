/*
 * Checks reading of Vorbis files and playback through OpenAL, with clips made by sox. Playback
 * runs in a child process that sends its output to a wave file, and the test watches that file
 * until enough loud samples have arrived. One more test takes the output away and goes through the
 * device's calls.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/VorbisFile.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace platform {
namespace {

constexpr int kRate = 44100;

int Peak(const std::vector<std::int16_t>& samples) {
    // Looks at the positive side of the wave only. An empty range has no maximum, so it is
    // answered before the search.
    return samples.empty() ? 0 : std::ranges::max(samples);
}

class Audio : public testing::Test {
protected:
    /// A mono clip made by the given sox effects.
    std::filesystem::path Clip(const std::string& effects) {
        std::filesystem::path file = m_dir / "clip.ogg";
        EXPECT_EQ(RunCommand("sox -r 44100 -n " + file.string() + " " + effects).exitCode, 0);
        return file;
    }

    /// Plays in a process of its own, since OpenAL reads its settings only once, with a file as the loudspeakers.
    /// Says whether the given number of audible frames came out.
    bool Sounds(const AudioDevice::Playback& playback, int frames) {
        const std::filesystem::path recording = m_dir / "recording.wav";
        WriteFileWhole(m_dir / "openal.conf", "sample-type=int16\n[wave]\nfile=" + recording.string() + "\n");
        const ChildProcess player([&] {
            setenv("ALSOFT_CONF", (m_dir / "openal.conf").c_str(), 1);
            setenv("ALSOFT_DRIVERS", "wave", 1);
            const auto device = CreateAudioDevice();
            device->Play(playback);
            device->Reset(512);
            device->Play(playback);
            // The child keeps updating without end, so the parent decides when enough has been
            // heard.
            for (;; usleep(10'000)) device->Update();
        });
        return Eventually([&] {
            const std::string bytes = ReadFile(recording).value_or("");
            // The recording is read while it still grows. Halving the size drops an odd last byte,
            // so that no half sample is copied.
            std::vector<std::int16_t> samples(bytes.size() / 2);
            std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
            // A frame holds a left and a right sample, hence twice the number of frames.
            return std::ranges::count_if(samples, [](int sample) { return std::abs(sample) > 1000; }) >= frames * 2;
        });
    }

    TempDir m_dir;
};

TEST_F(Audio, AFileIsReadFromAnyPositionAndAroundItsEnd) {
    // Half a second of tone and half a second of silence make exactly 44100 frames.
    const auto file = VorbisFile::Open(Clip("synth 0.5 sine 440 gain -6 pad 0 0.5"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Frames(), kRate);

    file->Seek(0.75f);
    // From 0.75 seconds a quarter of the file is left, 11025 frames, all silent. Without looping
    // the read stops there, although a full second was asked for.
    const auto rest = file->Read(kRate, false);
    EXPECT_EQ(rest.size(), kRate / 4 * VorbisFile::kChannels);
    EXPECT_LT(Peak(rest), 100);

    // Starts at the end of the file and asks for three times its length. Looping must fill the
    // whole request and bring the tone back.
    const auto again = file->Read(3 * kRate, true);
    EXPECT_EQ(again.size(), 3 * kRate * VorbisFile::kChannels);
    EXPECT_GT(Peak(again), 10000);

    WriteFileWhole(m_dir / "text.ogg", "not a sound");
    EXPECT_FALSE(VorbisFile::Open(m_dir / "text.ogg"));
}

TEST_F(Audio, AShortClipLoops) {
    // The clip has 2205 frames and 11025 are expected, so even both Play calls together would not
    // reach that without looping.
    EXPECT_TRUE(Sounds({.file = Clip("synth 0.05 square 200 gain -9"), .loop = true}, kRate / 4));
}

TEST_F(Audio, MusicIsStreamedPastItsEndAndItsFirstBuffers) {
    const auto music = Clip("synth 8 square 200 gain -9");
    // Only half a second is left after 7.5, while two seconds of sound are expected, so the stream
    // has to go on from the beginning.
    EXPECT_TRUE(Sounds({.file = music, .loop = true, .position = 7.5f}, 2 * kRate));
}

TEST_F(Audio, WithoutAnOutputEveryCallIsHarmless) {
    const auto clip = Clip("synth 0.1 sine 440 gain -6");
    const auto play = [&] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const auto device = CreateAudioDevice();
        const AudioDevice::Voice voice = device->Play({.file = clip});
        device->SetVolume(voice, 0.5f);
        device->SetPaused(true);
        device->Update();
        device->Stop(voice);
        // Reports through the exit code, since this runs in the child of the exit test, where the
        // changed environment cannot reach other tests.
        _exit(voice == AudioDevice::kNoVoice && !device->HasChanged() ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "the game will be silent");
}

}  // namespace
}  // namespace platform
