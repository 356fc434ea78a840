/*
 * Decodes PNG files into premultiplied bitmaps with libpng and encodes bitmaps back with stb. A
 * decode runs on the caller's thread, or on its own thread when it was started ahead; its future
 * then waits in a map until a load of the same path takes it out. The mutex guards that map alone.
 */
#include "platform/Png.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include <png.h>
#include <stb_image_write.h>

#include "platform/Files.h"

namespace platform {
namespace {

constexpr int kChannels = 4;

/// Replaces each colour value of the pixels that are not opaque by `convert(value, alpha)`.
template <class Convert>
void ConvertColours(std::vector<std::uint8_t>& pixels, Convert convert) {
    // The size must be a multiple of four. Opaque pixels are skipped because both conversions
    // would leave them as they are.
    for (std::size_t i = 0; i < pixels.size(); i += kChannels) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) pixels[c] = static_cast<std::uint8_t>(convert(pixels[c], alpha));
    }
}

/// The picture of a file's bytes, read before.
Bitmap DecodePng(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
    if (!bytes) throw std::runtime_error("cannot read " + path.string());

    // Decoded row by row straight into the bitmap, so that no other copy of a page of pictures is ever held.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Bitmap bitmap;
    if (png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
        image.format = PNG_FORMAT_RGBA;
        bitmap.width = static_cast<int>(image.width);
        bitmap.height = static_cast<int>(image.height);
        bitmap.pixels.resize(std::size_t{kChannels} * image.width * image.height);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            ConvertColours(bitmap.pixels, [](int value, int alpha) { return (value * alpha + 127) / 255; });
            return bitmap;
        }
    }
    png_image_free(&image);
    throw std::runtime_error(path.string() + " is not a readable picture");
}

/// The pictures that are being read ahead, until they are asked for.
std::mutex g_aheadLock;
std::map<std::filesystem::path, std::future<Bitmap>> g_ahead;

}  // namespace

Bitmap LoadPng(const std::filesystem::path& path) {
    std::future<Bitmap> ahead;
    {
        const std::scoped_lock lock(g_aheadLock);
        // Extracting removes the entry, so a second load of the path reads the file again. The
        // wait for the result happens after the lock is released.
        if (auto node = g_ahead.extract(path)) ahead = std::move(node.mapped());
    }
    return ahead.valid() ? ahead.get() : DecodePng(path, ReadFile(path));
}

void ReadPngAhead(const std::filesystem::path& path) {
    const std::scoped_lock lock(g_aheadLock);
    if (g_ahead.contains(path)) return;
    // The capture reads the file here, on the calling thread and under the lock; only the decoding
    // runs on the new one. A failed read is thrown there and reaches the caller through the
    // future.
    g_ahead.emplace(path,
                    std::async(std::launch::async, [path, bytes = ReadFile(path)] { return DecodePng(path, bytes); }));
}

std::vector<std::uint8_t> StraightAlphaPixels(const Bitmap& bitmap) {
    std::vector<std::uint8_t> pixels = bitmap.pixels;
    // Rounding loses a little: 200 at alpha 128 was stored as 100 and comes back as 199. Colours
    // above their alpha, as glows have, are capped at 255, and alpha 0 gives black instead of a
    // division by zero.
    ConvertColours(pixels,
                   [](int value, int alpha) { return alpha ? std::min(255, (value * 255 + alpha / 2) / alpha) : 0; });
    return pixels;
}

void SavePng(const std::filesystem::path& path, const Bitmap& bitmap) {
    const std::vector<std::uint8_t> pixels = StraightAlphaPixels(bitmap);
    std::string bytes;
    // The encoder takes a plain function pointer, so the lambda captures nothing and gets the
    // string through `target`.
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
