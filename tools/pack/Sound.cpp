#include "pack/Sound.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "pack/SoundRecipe.h"
#include "pack/Work.h"

namespace pack {
namespace {

using Arguments = SoundRecipe::Arguments;

/// Part of every clip's cache key: raise it when a change to this file alters the sound.
constexpr std::string_view kRendererVersion = "sound 1\n";
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kRate = "44100";

std::string Text(double number) {
    return fmt::format("{}", number);
}

/// Runs sox with repeatable noise, so that a recipe always gives the same clip.
void Sox(std::initializer_list<Arguments> parts) {
    Arguments command{"sox", "-R"};
    for (const Arguments& part : parts) command.insert(command.end(), part.begin(), part.end());
    RunProcess(command);
}

/// Renders one clip, by way of sound files in a scratch folder that lives as long as this object.
class Studio {
public:
    explicit Studio(Path scratch) : m_scratch(std::move(scratch)) { std::filesystem::create_directories(m_scratch); }
    ~Studio() {
        std::error_code ignored;
        std::filesystem::remove_all(m_scratch, ignored);
    }

    void Render(const SoundRecipe& clip, const Path& ogg) {
        Arguments layers;
        if (!clip.score.empty()) layers.push_back(Perform(clip));
        for (const Arguments& synth : clip.synths) {
            layers.push_back(NewFile(".wav"));
            Sox({{"-r", kRate, "-c", "2", "-n", layers.back()}, synth});
        }
        if (layers.empty()) throw std::runtime_error("it has nothing to play");

        const std::string length = Text(clip.seconds);
        std::string mix = Mix(layers, clip.after);
        if (clip.loops) {
            mix = Mix({mix, Mix({mix}, {"trim", length})}, {"trim", "0", length});
        } else {
            mix = Mix({mix}, {"pad", "0", length, "fade", "h", "0", length, Text(clip.seconds * 0.35)});
        }
        Sox({{mix, "-C", "4", ogg, "gain", "-n", Text(clip.peak)}});
    }

private:
    std::string NewFile(std::string_view extension) { return m_scratch / fmt::format("{}{}", ++m_files, extension); }

    std::string Perform(const SoundRecipe& clip) {
        const std::string abc = NewFile(".abc");
        const std::string midi = NewFile(".mid");
        const std::string wav = NewFile(".wav");
        WriteFile(abc, clip.score);
        const std::string remarks = RunProcess({"abc2midi", abc, "-o", midi});
        // It succeeds in spite of errors. Its warnings are about bars and voices of unequal length, which matter only
        // in a loop.
        const auto says = [&](std::string_view text) { return remarks.find(text) != std::string::npos; };
        if (says("Error in") || (clip.loops && says("Warning in"))) {
            throw std::runtime_error("its notes are faulty:\n" + remarks);
        }
        if (!std::filesystem::exists(kSoundFont)) throw std::runtime_error(fmt::format("{} is missing", kSoundFont));
        RunProcess({"fluidsynth", "-niq", "-r", kRate, "-O", "float", "-F", wav, "--chorus=0",
                    "-osynth.dynamic-sample-loading=1", "-osynth.reverb.room-size=0.5", "-osynth.reverb.damp=0.4",
                    kSoundFont, midi});
        return Mix({wav}, {"gain", "-n", Text(SoundRecipe::kNotesPeak)});
    }

    /// Adds the files up, each at its own level, and puts the sum through the effects.
    std::string Mix(const Arguments& files, const Arguments& effects) {
        Arguments inputs;
        if (files.size() > 1) inputs.push_back("--combine=mix");
        for (const std::string& file : files) inputs.insert(inputs.end(), {"-v", "1", file});
        std::string mix = NewFile(".wav");
        Sox({inputs, {mix}, effects});
        return mix;
    }

    Path m_scratch;
    int m_files = 0;
};

Path RenderClip(const SoundRecipe& clip, const Cache& cache) try {
    return cache.Get(std::string(kRendererVersion) + clip.Fingerprint(), ".ogg",
                     [&](const Path& ogg) { Studio(ogg.string() + ".scratch").Render(clip, ogg); });
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: clip {}: {}", clip.place, clip.name, error.what()));
}

}  // namespace

void PackSound(const Path& assets, const Cache& cache, Output& output) {
    std::vector<SoundRecipe> clips = ReadSoundRecipes(assets / "Audio");
    // The music takes longest, so it starts first.
    std::ranges::stable_sort(clips, std::greater(), &SoundRecipe::seconds);
    ParallelFor(clips.size(),
                [&](std::size_t i) { output.Copy("Audio/" + clips[i].name + ".ogg", RenderClip(clips[i], cache)); });

    std::ranges::sort(clips, {}, &SoundRecipe::name);
    std::string list;
    for (const SoundRecipe& clip : clips) list += fmt::format("{}|{}\n", clip.name, clip.seconds);
    output.Write("Audio/clips.txt", list);
}

}  // namespace pack
