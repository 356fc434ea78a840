#pragma once

#include <memory>
#include <span>

#include "platform/Graphics.h"

/// Makes textures that hold nothing and draws nothing, for tests of what is made and when rather than of pixels.
class NullRenderer final : public platform::Renderer {
    struct NullTexture final : platform::Texture {
        void Update(int, int, const platform::Bitmap&) override {}
    };

public:
    std::unique_ptr<platform::Texture> CreateTexture(const platform::Bitmap&) override {
        return std::make_unique<NullTexture>();
    }
    void Begin(int, int) override {}
    void Draw(platform::Texture*, std::span<const platform::Vertex>, std::span<const int>) override {}
    platform::Bitmap ReadPixels() override { return {}; }
    void Present() override {}
};
