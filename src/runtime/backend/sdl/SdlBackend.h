// The window backend: an SDL2 window, its events as the engine's input, focus, pause and quit,
// and the frame's draw list drawn with SDL's geometry rendering.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/Engine.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace rt {

class SdlBackend : public Backend {
public:
    /// Opens the window; check `ok()` before use (no display, no renderer).
    SdlBackend(const std::string& title, int width, int height);
    ~SdlBackend() override;
    bool ok() const { return renderer_ != nullptr; }

    void PollInput(Engine& engine) override;
    void Render(Engine& engine) override;

    /// Writes the next rendered frame to a PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// True once a requested screenshot was written.
    bool screenshotSaved() const { return screenshotSaved_; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Texture* TextureFor(const TextureStore& store, TextureId id);
    void UpdateScreenMetrics(Engine& engine);
    void SaveScreenshot();
    Vec2 ToScreen(int windowX, int windowY) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<uint32_t, Uploaded> textures_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    float pixelScaleX_ = 1, pixelScaleY_ = 1;
    bool metricsDirty_ = true;
    std::string screenshotPath_;
    bool screenshotSaved_ = false;
};

}  // namespace rt
