// The window backend: an SDL2 window, its events as the engine's input, focus, pause and quit,
// and the frame's draw list drawn with SDL's geometry rendering.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/Engine.h"
#include "runtime/render/AspectFit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace rt {

class SdlBackend : public Backend {
public:
    /// Opens the window at the largest size of the aspect `aspectWidth` : `aspectHeight` that fits
    /// the display's usable area, resizable; the game's screen keeps that aspect, letterboxed.
    /// Check `ok()` before use (no display, no renderer).
    SdlBackend(const std::string& title, int aspectWidth, int aspectHeight);
    ~SdlBackend() override;
    bool ok() const { return renderer_ != nullptr; }

    void PollInput(Engine& engine) override;
    void Render(Engine& engine) override;

    /// Writes the next rendered frame to a PNG file.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// True once a requested screenshot was written.
    bool screenshotSaved() const { return screenshotSaved_; }
    /// Where the game's screen is drawn in the window, in drawable pixels from the upper left.
    PixelRect viewport() const { return viewport_; }
    /// The window's place on the display and its size, in points, without the frame around it.
    PixelRect windowFrame() const;

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    SDL_Texture* TextureFor(const TextureStore& store, TextureId id);
    // The window's place and size on the first display, its frame of `borders` inside the usable area.
    PixelRect FitToDisplay(Borders borders) const;
    void UpdateScreenMetrics(Engine& engine);
    void SaveScreenshot();
    Vec2 ToScreen(float drawableX, float drawableY) const;
    Vec2 PointToScreen(int windowX, int windowY) const;

    int aspectWidth_, aspectHeight_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<uint32_t, Uploaded> textures_;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    PixelRect viewport_;
    float pixelScaleX_ = 1, pixelScaleY_ = 1;
    bool metricsDirty_ = true;
    std::string screenshotPath_;
    bool screenshotSaved_ = false;
};

}  // namespace rt
