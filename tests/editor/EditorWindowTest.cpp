#include <chrono>
#include <functional>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "editor/EditorTest.h"
#include "support/VirtualDisplay.h"

namespace {

using enum ConveyerBeltDir;

/// The editor in the real program, used through the X server. All that can be seen of it is the file that it saves.
class EditorWindow : public EditorTest {
protected:
    static constexpr Vec2 kSize{1200, 700};

    /// Finds out where things are in a window of that size.
    void Rehearse() {
        Open();
        game->Resize(kSize);
        for (const char* name : {"Bread", "Belt", "SaveStage"}) m_places[name] = game->PixelOf(*game->Find(name));
        for (int cell = 0; cell < 81; ++cell) m_places[std::to_string(cell)] = PixelOf(cell);
        game->Press("PlayGame");
        game->Settle();
        game->Back();
        game->Settle();
        game->Back();
        game->Settle();
        m_places["Quit"] = game->PixelOf(*game->Find("Quit"));
        game.reset();
    }

    /// The words that move the pointer to a button or a cell.
    std::string To(const auto& place) const {
        const Vec2 pixel = m_places.at(fmt::format("{}", place));
        return fmt::format(" mousemove --window %1 {:.0f} {:.0f} ", pixel.x, pixel.y);
    }
    static void Xdotool(const std::string& words) {
        RunCommand("xdotool search --onlyvisible --name Threematch " + words);
    }

    /// Repeats the input until it has made the editor save. The editor's own layout tells its file from this one's.
    static Stage SavedBy(const std::string& words) {
        DataManager::SaveToFile(kFile, playtest::ReadStageFile(kFile));
        const auto hasSaved = [] { return platform::ReadFile(kFile)->ends_with('\n'); };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        // A busy machine may take a while to act on the input, and one that is repeated too soon may act twice.
        while (!hasSaved() && std::chrono::steady_clock::now() < deadline) {
            Xdotool(words);
            Within(std::chrono::seconds(3), hasSaved);
        }
        if (!hasSaved()) throw std::runtime_error("nothing was saved after: " + words);
        return playtest::ReadStageFile(kFile);
    }
    Stage Saved() const { return SavedBy(To("SaveStage") + "click 1"); }

    /// The mean colour of a small patch of the window about that place: red, green and blue. Text and a button that is
    /// being pressed change single pixels a lot, but its mean only a little.
    static std::vector<int> Look(Vec2 pixel) {
        const CommandResult shot =
            RunCommand(fmt::format("import -window \"$(xdotool search --onlyvisible --name Threematch | head -n 1)\" "
                                   "-crop 32x12+{:.0f}+{:.0f} "
                                   "+repage -depth 8 txt:- 2>/dev/null",
                                   pixel.x - 16, pixel.y - 6));
        std::vector<int> sums(3);
        int count = 0;
        const std::regex colour(R"(: \((\d+),(\d+),(\d+)\))");
        for (auto found = std::sregex_iterator(shot.output.begin(), shot.output.end(), colour);
             found != std::sregex_iterator(); ++found, ++count) {
            for (int channel = 0; channel < 3; ++channel) sums[channel] += std::stoi((*found)[channel + 1]);
        }
        if (count == 0) return {};
        for (int& sum : sums) sum /= count;
        return sums;
    }
    static bool IsLike(const std::vector<int>& look, const std::vector<int>& known) {
        return !look.empty() &&
               std::ranges::equal(look, known, [](int seen, int expected) { return std::abs(seen - expected) <= 24; });
    }
    /// The editor's Save button is where the match shows none of its own. It is remembered once it is at rest.
    void RememberTheEditor() {
        std::vector<int> earlier;
        const bool isAtRest = Within(std::chrono::seconds(30), [&] {
            m_editorLook = Look(m_places.at("SaveStage"));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return IsLike(std::exchange(earlier, m_editorLook), m_editorLook);
        });
        if (!isAtRest) throw std::runtime_error("the window cannot be seen, or does not settle");
    }
    bool IsEditorShown() const { return IsLike(Look(m_places.at("SaveStage")), m_editorLook); }

    /// False when it has not come true within that time.
    static bool Within(std::chrono::steady_clock::duration time, const std::function<bool()>& isTrue) {
        const auto deadline = std::chrono::steady_clock::now() + time;
        while (!isTrue()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

    /// The first Escape closes the goals window, the next opens the pause window, whose Quit leads to the editor.
    /// Quit's place lies over the editor's board, so nothing is clicked there once the editor may be back.
    void LeaveTestPlay() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!IsEditorShown()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the test play never ended");
            Xdotool("key --window 0 Escape sleep 1");
            if (IsEditorShown()) break;
            Xdotool(To("Quit") + "click 1");
            Within(std::chrono::seconds(20), [this] { return IsEditorShown(); });
        }
    }

private:
    std::map<std::string, Vec2> m_places;
    std::vector<int> m_editorLook;
};

TEST_F(EditorWindow, PaintsErasesClosesABeltSavesTestPlaysAndComesBack) {
    const playtest::Rows rows(9, "? ? ? ? ? ? ? ? ?");
    DataManager::SaveToFile(kFile, playtest::StageFromRows(rows));
    Rehearse();

    const VirtualDisplay display;
    const ScopedEnvironment silence("ALSOFT_DRIVERS", "null");
    ChildProcess program(fmt::format("env -C / '{}' --editor 12 --source-dir '{}' --data-dir '{}'",
                                     (platform::ExecutableFolder() / "threematch").string(), folder.Path().string(),
                                     (folder / "profile").string()));
    SavedBy(fmt::format("windowsize {} {} windowmove 0 0", kSize.x, kSize.y) + To("SaveStage") + "click 1");
    RememberTheEditor();

    Xdotool(To("Bread") + "click 1" + To(9) + "mousedown 1" + To(13) + "mouseup 1");
    Xdotool(To(10) + "mousedown 3" + To(11) + "mouseup 3");
    Xdotool(To("Belt") + "click 1" + To(30) + "mousedown 1" + To(31) + To(40) + To(39) + "mouseup 1");
    Stage stage = Saved();
    std::vector<int> bread;
    for (int cell = 0; cell < 81; ++cell) {
        if (stage.panels[cell].Find(PanelType::Bread_Block)) bread.push_back(cell);
    }
    EXPECT_EQ(bread, (std::vector{9, 12, 13}));
    ASSERT_EQ(BeltOf(stage, 30), (ConveyerBeltInfo{ConveyerBeltType::Start, Left, Right, 30}));

    // The wheel is read once a frame, so a notch is lost when the pointer has moved on by then.
    for (int tries = 0; tries < 20 && BeltOf(stage, 30).Type != ConveyerBeltType::Mid; ++tries) {
        Xdotool(To(BeltOf(stage, 30).Dir_In == Bottom ? 39 : 30) + "click 4 sleep 0.4");
        stage = Saved();
    }
    EXPECT_EQ(BeltOf(stage, 30), (ConveyerBeltInfo{ConveyerBeltType::Mid, Bottom, Right, 30}));
    EXPECT_EQ(BeltOf(stage, 39), (ConveyerBeltInfo{ConveyerBeltType::Mid, Right, Top, 30}));

    // Only an editor that has been left and loaded again knows of a change to the board in the file.
    stage = SavedBy("windowfocus key --window 0 KP_Enter");
    ASSERT_TRUE(Within(std::chrono::minutes(1), [this] { return !IsEditorShown(); }));
    stage.focus = {80};
    DataManager::SaveToFile(kFile, stage);
    LeaveTestPlay();
    stage = Saved();
    EXPECT_EQ(stage.focus, std::vector{80});
    EXPECT_EQ(BeltOf(stage, 39).Type, ConveyerBeltType::Mid);

    EXPECT_EQ(program.Stop(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "profile"));
}

}  // namespace
