#include "platform/Png.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/Files.h"

namespace platform {
namespace {

constexpr int kChannels = 4;

/// Replaces each colour value of the pixels that are not opaque by `convert(value, alpha)`.
template <class Convert>
void ConvertColours(std::vector<std::uint8_t>& pixels, Convert convert) {
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>(convert(pixels[c], alpha));
    }
}

}  // namespace

Bitmap LoadPng(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());

    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                              &bitmap.width, &bitmap.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error(path.string() + " is not a readable picture");

    bitmap.pixels.assign(decoded.get(), decoded.get() + std::ptrdiff_t{bitmap.width} * bitmap.height * kChannels);
    ConvertColours(bitmap.pixels, [](int value, int alpha) { return (value * alpha + 127) / 255; });
    return bitmap;
}

std::vector<std::uint8_t> StraightAlphaPixels(const Bitmap& bitmap) {
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    ConvertColours(pixels,
                   [](int value, int alpha) { return alpha ? std::min(255, (value * 255 + alpha / 2) / alpha) : 0; });
    return pixels;
}

void SavePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    const std::vector<std::uint8_t> pixels = StraightAlphaPixels(bitmap);
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (pixels.empty() ||
        !stbi_write_png_to_func(append, &bytes, bitmap.width, bitmap.height, kChannels, pixels.data(), 0)) {
        throw std::runtime_error("cannot encode " + path.string());
    }
    WriteFileWhole(path, bytes);
}

}  // namespace platform
