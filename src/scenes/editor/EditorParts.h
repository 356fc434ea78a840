#pragma once

#include "scenes/Look.h"

class EditorManager;

/// The parts of the level editor's scene. Its canvas is 1780 x 1000, with the origin in the middle.
namespace editor_parts {

inline constexpr Vec2 kCanvas{1780, 1000};
/// Of the columns of panels below the tool bar.
inline constexpr float kTop = 412;
inline constexpr float kBottom = -492;

inline constexpr look::TextStyle kHeading = look::kHeading.Sized(24);
inline constexpr look::TextStyle kBody = look::kBody.Sized(18);
inline constexpr look::TextStyle kSmall = look::kCaption.Sized(16);

/// A label whose text begins at `left`.
Text& LeftLabel(Node& parent, std::string name, const std::string& text, const look::TextStyle& style, Vec2 left,
                Vec2 size);
/// A rounded rectangle of one colour.
Image& Patch(Node& parent, std::string name, Color color, Vec2 at, Vec2 size);

const Template* AddCellTemplate(engine::Scene& scene);
/// Its drop-downs reach over what stands beside it, so it comes last.
void AddPalette(Node& parent, float x);
void AddSpawnToggles(EditorManager& editor, Node& parent, float x, float height);

}  // namespace editor_parts
