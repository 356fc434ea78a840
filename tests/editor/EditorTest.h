/*
 * Runs the level editor inside the test process and feeds it pointer, wheel and key events. Open
 * starts a driver on the stage file, the input helpers turn cell indexes and button names into
 * events, and the tests then read the result from the live stage or, after Save, from the file.
 * The editor is reached through its singleton, so Open must come before any helper that looks at
 * it.
 */
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "editor/EditorManager.h"
#include "editor/EditorSession.h"
#include "engine/Scene.h"
#include "engine/text/Text.h"
#include "frame/data/DataManager.h"
#include "platform/Files.h"
#include "playtest/BoardText.h"
#include "playtest/Driver.h"
#include "playtest/StageFiles.h"
#include "support/WorkingFolder.h"

// GoogleTest finds these overloads by the argument's type, so a failed comparison prints JSON
// instead of raw bytes.
inline void PrintTo(const PanelData& layer, std::ostream* out) {
    *out << json::Write(layer);
}

inline void PrintTo(const Stage& stage, std::ostream* out) {
    *out << json::Write(stage);
}

/// The level editor on stage 12 of a temporary working folder, used with the mouse. Cells are given by their index.
class EditorTest : public testing::Test {
protected:
    using Layers = std::vector<PanelData>;
    using Type = platform::Event::Type;
    static constexpr platform::MouseButton kLeft = platform::MouseButton::Left;
    static constexpr platform::MouseButton kRight = platform::MouseButton::Right;
    static constexpr const char* kFile = "Assets/Data/Stage/A/12.txt";
    static inline const PanelData kFloor{PanelType::Default_Full, -1};

    /// On whatever file there is.
    void Open(playtest::Options options = {}) {
        // Screen size and stage are overwritten whatever the caller passes. The stage number has
        // to agree with the one in kFile.
        options.screenSize = {EditorSession::kWindowWidth, EditorSession::kWindowHeight};
        options.editorStage = 12;
        game.reset();
        game.emplace(options);
    }
    void Open(const Stage& stage) {
        // The file is written first because the editor reads it when it starts.
        DataManager::SaveToFile(kFile, stage);
        Open();
    }

    static EditorManager& Editor() { return *EditorManager::Instance(); }
    static Stage& Edited() { return Editor().CSD; }
    static const Layers& LayersOf(int cell) { return Edited().panels[cell].listinfo; }
    static ConveyerBeltInfo BeltOf(const Stage& stage, int cell) {
        const PanelData* belt = stage.panels[cell].Find(PanelType::ConveyerBelt);
        // A missing belt ends the test with the cell's number instead of a null dereference.
        if (!belt) throw std::runtime_error("no belt on cell " + std::to_string(cell));
        return json::Read<ConveyerBeltInfo>(belt->addData);
    }
    // Cells are counted row by row, nine to a row: cell 39 is column 3, row 4.
    static Vec2 PixelOf(int cell) { return playtest::Driver::PixelOfCell(cell % 9, cell / 9); }
    std::string TextOf(std::string_view label) const { return game->Find(label)->Get<Text>()->GetText(); }

    Stage Save() {
        game->Press("SaveStage");
        return playtest::ReadStageFile(kFile);
    }

    void Post(platform::Event event) {
        game->App().Post(event);
        // Each event gets a frame of its own, so a press and its release, or two wheel notches, do
        // not fall into the same one.
        game->Frames(1);
    }
    void Point(Type type, Vec2 pixel, platform::MouseButton button = kLeft) {
        Post({.type = type, .x = pixel.x, .y = pixel.y, .button = button});
    }
    void RightClick(std::string_view button) {
        game->Frames(20);  // or it might be half of a double click
        for (const Type type : {Type::PointerDown, Type::PointerUp})
            Point(type, game->PixelOf(*game->Find(button)), kRight);
    }
    /// The group's current entry, or one from its drop-down.
    void Select(std::string_view group, std::string_view entry = "") {
        // Without an entry the group's button itself is pressed. With one, the right click must
        // come first, as it opens the list that holds the entry.
        if (!entry.empty()) RightClick(group);
        game->Frames(20);
        game->Press(entry.empty() ? group : entry);
    }
    void Drag(const std::vector<int>& cells, platform::MouseButton button = kLeft) {
        // Needs at least one cell. The editor also fills in the cells between two points, so {0,
        // 4} paints 0 to 4.
        Point(Type::PointerDown, PixelOf(cells.front()), button);
        for (const int cell : cells) Point(Type::PointerMove, PixelOf(cell));
        Point(Type::PointerUp, PixelOf(cells.back()), button);
    }
    void Wheel(int cell, float notches) {
        Post({.type = Type::Wheel, .x = PixelOf(cell).x, .y = PixelOf(cell).y, .wheel = notches});
    }
    void HoldControl(bool isHeld) {
        // The key stays down until the opposite call.
        Post({.type = isHeld ? Type::KeyDown : Type::KeyUp, .key = platform::Key::Control});
    }

    // Declared before the game, so the folder is there before the driver starts and outlives it.
    WorkingFolder folder;
    std::optional<playtest::Driver> game;
};
