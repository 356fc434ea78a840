/*
 * Parses recipe files into SoundRecipe values, which hold all that rendering needs: an ABC score,
 * sox effects, length and peak. ReadSoundRecipes feeds each line to one RecipeReader, which loads
 * the instruments first. A [name] line opens a clip, and the lines after it add to that latest
 * clip, so their order matters. Nothing is rendered here.
 */
#include "pack/SoundRecipe.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace pack {
namespace {

constexpr int kDefaultStep = 50;

struct Instrument {
    int program = 0;
    // Holds the sustain pedal down for the whole voice, so that notes sound on after their written
    // end.
    bool rings = false;
};

/// Calls `read` for each line that is neither blank nor a comment, and adds the line's place to what it throws.
void ForEachLine(const Path& file, const std::function<void(std::istream& line, const std::string& place)>& read) {
    std::istringstream lines(ReadFile(file));
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const std::string place = fmt::format("{}:{}", file.c_str(), ++number);
        std::istringstream line(text);
        // Skipping the leading space also leaves the stream at the first word, where Read looks
        // for the bracket.
        if ((line >> std::ws).eof() || line.peek() == '#') continue;
        try {
            read(line, place);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(place + ": " + error.what());
        }
    }
}

template <class T>
T Next(std::istream& line, const std::string& what) {
    T value{};
    if (!(line >> value)) throw std::runtime_error("expected " + what);
    return value;
}

SoundRecipe::Arguments RemainingWords(std::istream& line) {
    return {std::istream_iterator<std::string>(line), {}};
}

/// Turns recipe lines, one at a time, into clips.
class RecipeReader {
public:
    explicit RecipeReader(const Path& folder) : m_folder(folder) {
        ForEachLine(folder / "instruments.txt", [this](std::istream& line, const std::string&) {
            Instrument& instrument = m_instruments[Next<std::string>(line, "a name")];
            instrument.program = Next<int>(line, "a program number");
            // True only if "ring" is the one word left on the line.
            instrument.rings = RemainingWords(line) == SoundRecipe::Arguments{"ring"};
        });
    }

    void Read(std::istream& line, const std::string& place) {
        if (line.peek() == '[') return StartClip(line, place);
        if (m_clips.empty()) throw std::runtime_error("expected [name] first");

        SoundRecipe& clip = m_clips.back();
        const auto keyword = Next<std::string>(line, "a keyword");
        if (keyword == "step") {
            m_step = Next<int>(line, "milliseconds");
            // The tempo in the score's header and the closing rest of each voice are worked out
            // from the step, so it must not change once a voice exists.
            if (m_step <= 0 || m_voices > 0) throw std::runtime_error("the step is above 0 and comes before the notes");
        } else if (keyword == "play") {
            AddVoice(clip, line);
        } else if (keyword == "synth") {
            AddSynth(clip, line);
        } else if (keyword == "after") {
            clip.after = RemainingWords(line);
        } else if (keyword == "loop") {
            // The file is the entire score, taken as it stands; the step has no effect on it.
            clip.score = ReadFile(m_folder / Next<std::string>(line, "a file"));
            clip.loops = true;
        } else {
            throw std::runtime_error("unknown keyword " + keyword);
        }
    }

    std::vector<SoundRecipe> TakeClips() { return std::move(m_clips); }

private:
    void StartClip(std::istream& line, const std::string& place) {
        SoundRecipe clip{.place = place};
        std::getline(line.ignore(), clip.name, ']');
        // The name becomes part of a file path, and in clips.txt a | divides it from the length.
        if (clip.name.empty() || clip.name.find_first_of("/|") != std::string::npos) {
            throw std::runtime_error("a clip needs a name without / and |");
        }
        if (std::ranges::count(m_clips, clip.name, &SoundRecipe::name) > 0) {
            throw std::runtime_error("a second clip named " + clip.name);
        }
        clip.seconds = Next<double>(line, "the length in seconds");
        clip.peak = Next<double>(line, "the peak in dB");
        if (clip.seconds <= 0 || clip.peak > 0) throw std::runtime_error("the length is above 0 and the peak is not");
        m_clips.push_back(std::move(clip));
        // Neither value carries over from the clip before. A count of 0 also tells AddVoice to
        // begin a new score.
        m_step = kDefaultStep;
        m_voices = 0;
    }

    void AddVoice(SoundRecipe& clip, std::istream& line) {
        const auto name = Next<std::string>(line, "an instrument");
        if (!m_instruments.contains(name)) throw std::runtime_error("unknown instrument " + name);
        const Instrument& instrument = m_instruments.at(name);
        const int velocity = Next<int>(line, "a velocity");

        // One unit note lasts one step: 50 ms gives 60000 / 50 = 1200 beats a minute. The closing
        // rest follows the voice's own notes and outlasts the clip by itself: 1.5 seconds make
        // 1500 / 50 + 1 = 31 steps, or 1.55 seconds.
        if (m_voices == 0) clip.score = fmt::format("X:1\nM:none\nL:1/4\nQ:1/4={}\nK:C\n", 60'000 / m_step);
        // Controller 64 is the sustain pedal. The closing rest keeps the synthesizer going until the clip ends.
        clip.score +=
            fmt::format("V:{0}\n%%MIDI program {1}\n%%MIDI beat {2} {2} {2} 1\n%%MIDI control 64 {3}\n{4} z{5}\n",
                        ++m_voices, instrument.program, velocity, instrument.rings ? 127 : 0,
                        fmt::join(RemainingWords(line), " "), static_cast<int>(clip.seconds * 1000) / m_step + 1);
    }

    // Each | becomes a cut of 12 dB, which the closing "gain -n" makes up for by setting the peak.
    // At level -6, "sine 440 | lowpass 800" turns into "synth sine 440 gain -12 lowpass 800 gain
    // -n -24", as the level counts from kNotesPeak.
    static void AddSynth(SoundRecipe& clip, std::istream& line) {
        const auto level = Next<double>(line, "the level in dB");
        SoundRecipe::Arguments& effects = clip.synths.emplace_back(SoundRecipe::Arguments{"synth"});
        for (const std::string& word : RemainingWords(line)) {
            // What synth makes is at full scale, and filters would clip it.
            if (word == "|") {
                effects.insert(effects.end(), {"gain", "-12"});
            } else {
                effects.push_back(word);
            }
        }
        effects.insert(effects.end(), {"gain", "-n", fmt::format("{}", SoundRecipe::kNotesPeak + level)});
    }

    Path m_folder;
    std::map<std::string, Instrument> m_instruments;
    std::vector<SoundRecipe> m_clips;
    int m_step = kDefaultStep;  ///< milliseconds
    int m_voices = 0;
};

}  // namespace

// Name and place are left out, so a clip can be renamed or moved without being rendered again. A
// new field that affects the sound must be added here. Instrument settings count by way of the
// score.
std::string SoundRecipe::Fingerprint() const {
    std::string text = fmt::format("{} {} {} {}\n", seconds, peak, loops, fmt::join(after, " "));
    for (const Arguments& synth : synths) text += fmt::format("{}\n", fmt::join(synth, " "));
    return text + score;
}

std::vector<SoundRecipe> ReadSoundRecipes(const Path& folder) {
    const std::vector<Path> files = ListFiles(folder, ".recipe");
    if (files.empty()) return {};
    // One reader serves all the files, so clip names must be unique across them.
    RecipeReader reader(folder);
    for (const Path& file : files) ForEachLine(file, std::bind_front(&RecipeReader::Read, &reader));
    return reader.TakeClips();
}

}  // namespace pack
