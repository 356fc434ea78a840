#pragma once

#include <filesystem>

#include "platform/Graphics.h"

namespace platform {

/// Reads a picture and premultiplies its alpha. Throws `std::runtime_error`, naming the file, when it cannot.
Bitmap LoadPng(const std::filesystem::path& path);
/// Reads a picture's file and starts decoding it on a thread of its own, for a `LoadPng` of it that is soon to come:
/// the first such call takes the picture over, waiting for it if need be, or the error that reading it met.
void ReadPngAhead(const std::filesystem::path& path);

/// The pixels with their colours no longer multiplied by alpha, as files and other programs expect them.
std::vector<std::uint8_t> StraightAlphaPixels(const Bitmap& bitmap);

/// Writes an ordinary PNG (straight alpha), creating its folder. Throws `std::runtime_error` when it cannot.
void SavePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace platform
