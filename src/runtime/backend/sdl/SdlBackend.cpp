/*
 * Opens an SDL window, feeds its events to the engine and draws the engine's draw list into it.
 * Polling keeps the letterbox rectangle and pixel scales up to date, and both pointer conversion
 * and rendering rely on them. Textures are cached by store id and refreshed when the store's
 * version or size differs. When there is no renderer, polling and rendering return at once.
 */
#include "runtime/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Log.h"
#include "runtime/render/AspectFit.h"

namespace rt {
namespace {

// Clamping comes first because a value outside 0..1 would not fit the byte; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Each stage needs the one before it, so a failure is logged and ends the set-up there.
SdlBackend::SdlBackend(const std::string& title, int aspectWidth, int aspectHeight)
    : aspectWidth_(aspectWidth), aspectHeight_(aspectHeight) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogError(std::string("cannot start the window system: ") + SDL_GetError());
        return;
    }
    // SDL reads the scale quality when a texture is created, so the hint has to be set before any
    // texture exists; "1" selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    const PixelRect frame = FitToDisplay({});
    window_ = SDL_CreateWindow(title.c_str(), frame.x, frame.y, frame.w, frame.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        LogError(std::string("cannot open the window: ") + SDL_GetError());
        return;
    }
    // The window manager's frame is known once the window is shown: fit again with it inside.
    int top = 0, left = 0, bottom = 0, right = 0;
    // Some platforms cannot report borders, or report none; the window then keeps its first fit.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0) {
        const PixelRect inner = FitToDisplay({top, left, bottom, right});
        SDL_SetWindowSize(window_, inner.w, inner.h);
        // SDL positions a window by its client area, which is why the inner rectangle already
        // leaves out the borders.
        SDL_SetWindowPosition(window_, inner.x, inner.y);
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                    SDL_RENDERER_TARGETTEXTURE);
    // The fallback draws in software and does not ask for vertical sync. Both attempts ask for
    // target textures, since a pass may draw into one.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        LogError(std::string("cannot create a renderer: ") + SDL_GetError());
        return;
    }
    // This is the resting state for fills; Render turns blending off only for its screen clear and
    // then puts it back.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Text input stays on so that typing reaches the focused field; its composition too.
    SDL_StartTextInput();
}

// Measures the first display without its task bar or dock and takes the borders off before
// fitting. A usable area of 1920 by 1040 with a top border of 30 leaves 1920 by 1010, starting 30
// lower.
PixelRect SdlBackend::FitToDisplay(Borders borders) const {
    SDL_Rect usable{0, 0, aspectWidth_, aspectHeight_};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) LogWarning(std::string("the display's size is unknown: ") + SDL_GetError());
    const PixelRect inside{usable.x + borders.left, usable.y + borders.top, usable.w - borders.left - borders.right,
                           usable.h - borders.top - borders.bottom};
    return FitAspect(inside, aspectWidth_, aspectHeight_);
}

// Textures go before the renderer, because destroying a renderer frees its textures and would
// leave the cached pointers dangling. The window goes after the renderer that draws to it.
SdlBackend::~SdlBackend() {
    for (auto& [id, up] : textures_)
        if (up.texture) SDL_DestroyTexture(up.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // Quits just the subsystems started here, so others, such as audio, can keep running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The frame is in window coordinates, which on a high-density display are not pixels.
PixelRect SdlBackend::windowFrame() const {
    PixelRect frame;
    if (!window_) return frame;
    SDL_GetWindowPosition(window_, &frame.x, &frame.y);
    SDL_GetWindowSize(window_, &frame.w, &frame.h);
    return frame;
}

// With a viewport at (100, 0) of 800 by 600, the drawable point (150, 50) becomes (50, 550). A
// point on the bars falls outside the screen's range and is not clamped.
Vec2 SdlBackend::ToScreen(float drawableX, float drawableY) const {
    // Drawable pixels to the game's screen: from the letterbox's corner, y flipped so the origin
    // is the lower left.
    return {drawableX - static_cast<float>(viewport_.x), static_cast<float>(viewport_.y + viewport_.h) - drawableY};
}

// SDL reports the mouse in window coordinates, so they are scaled to pixels first: at a scale of
// 2, (100, 50) becomes (200, 100).
Vec2 SdlBackend::PointToScreen(int windowX, int windowY) const {
    return ToScreen(static_cast<float>(windowX) * pixelScaleX_, static_cast<float>(windowY) * pixelScaleY_);
}

// Recomputes the pixel scales, the letterbox and the engine's screen size. Input and rendering
// both use viewport_, so it changes only here, keeping clicks lined up with what is drawn.
void SdlBackend::UpdateScreenMetrics(Engine& engine) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &drawableWidth_, &drawableHeight_);
    // A window may report a size of 0; the scale then falls back to 1 instead of dividing by zero.
    pixelScaleX_ = ww > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(ww) : 1.0f;
    pixelScaleY_ = wh > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(wh) : 1.0f;
    // The game keeps its aspect in any window: a resized one shows it letterboxed. A pixel lost
    // to rounding the window's size gets no bar.
    const PixelRect whole{0, 0, drawableWidth_, drawableHeight_};
    viewport_ = FitAspect(whole, aspectWidth_, aspectHeight_);
    // A fit of 1279 by 720 in a drawable of 1280 by 720 therefore takes the whole drawable. Both
    // differences must be at most one pixel.
    if (drawableWidth_ - viewport_.w <= 1 && drawableHeight_ - viewport_.h <= 1) viewport_ = whole;
    ScreenMetrics m;
    m.width = viewport_.w;
    m.height = viewport_.h;
    // The safe area is relative to the viewport, so it starts at 0 even when the viewport is
    // offset by bars.
    m.safeArea = {0, 0, static_cast<float>(viewport_.w), static_cast<float>(viewport_.h)};
    float ddpi = 0;
    // When the display gives no usable density, the default of ScreenMetrics stays.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) m.dpi = ddpi;
    engine.graphics().SetScreen(m);
    metricsDirty_ = false;
}

void SdlBackend::PollInput(Engine& engine) {
    if (!renderer_) return;
    // Done before any event is read, because pointer events are converted with these values.
    if (metricsDirty_) UpdateScreenMetrics(engine);
    InputState& input = engine.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: engine.RequestQuit(); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also sends made-up mouse events for touches, marked with SDL_TOUCH_MOUSEID.
                // Skipping them keeps one finger from arriving as two pointers.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerDown(0, PointToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) input.PointerMove(0, PointToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.PointerUp(0, PointToScreen(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, so they scale straight to drawable
                // pixels: 0.5 of 1920 is 960.
                const Vec2 p = ToScreen(e.tfinger.x * static_cast<float>(drawableWidth_), e.tfinger.y * static_cast<float>(drawableHeight_));
                const int id = static_cast<int>(e.tfinger.fingerId) + 1;  // 0 is the mouse
                if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
                else if (e.type == SDL_FINGERMOTION) input.PointerMove(id, p);
                else input.PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key repeats its down event; dropping the repeats gives the engine one
                // press per hold.
                if (e.key.repeat) break;
                KeyCode key;
                switch (e.key.keysym.sym) {
                    // Android's back button arrives as SDLK_AC_BACK and acts as Escape.
                    case SDLK_ESCAPE: case SDLK_AC_BACK: key = KeyCode::Escape; break;
                    case SDLK_RETURN: key = KeyCode::Return; break;
                    case SDLK_BACKSPACE: key = KeyCode::Backspace; break;
                    case SDLK_SPACE: key = KeyCode::Space; break;
                    case SDLK_LEFT: key = KeyCode::Left; break;
                    case SDLK_RIGHT: key = KeyCode::Right; break;
                    case SDLK_UP: key = KeyCode::Up; break;
                    case SDLK_DOWN: key = KeyCode::Down; break;
                    case SDLK_TAB: key = KeyCode::Tab; break;
                    case SDLK_F1: key = KeyCode::F1; break;
                    case SDLK_F2: key = KeyCode::F2; break;
                    // This continues the polling loop, so an unmapped key never reaches the calls
                    // below with key unset.
                    default: continue;
                }
                if (e.type == SDL_KEYDOWN) input.KeyDown(key);
                else input.KeyUp(key);
                break;
            }
            case SDL_TEXTINPUT:
                input.TypeText(e.text.text);
                // Committed text replaces what was being composed, so the composition is emptied
                // with it.
                input.SetComposition({});
                break;
            case SDL_TEXTEDITING: input.SetComposition(e.edit.text); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.NotifyFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: engine.NotifyFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED: engine.NotifyPause(true); break;
                    case SDL_WINDOWEVENT_RESTORED: engine.NotifyPause(false); break;
                    // Applied at once, so pointer events later in the same batch already use the
                    // new size.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenMetrics(engine); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

// Returns the window's copy of a store texture, creating or refreshing it as needed. The result is
// nullptr for an id the store does not know or when creation fails; a failed entry stays empty, so
// the next call tries again.
SDL_Texture* SdlBackend::TextureFor(const TextureStore& store, TextureId id) {
    const TextureInfo* info = store.Info(id);
    if (!info) return nullptr;
    Uploaded& up = textures_[id.value];
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        // An SDL texture cannot change its size, so a different size means making a new one.
        if (w != info->width || h != info->height) {
            SDL_DestroyTexture(up.texture);
            up = {};
        }
    }
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                       info->renderTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                       info->width, info->height);
        if (!up.texture) {
            LogError(std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
        // Version 0 marks a texture without uploaded pixels, so any other store version triggers
        // the upload below.
        up.version = 0;
    }
    // A render target gets its content from passes drawn into it, and an upload would overwrite
    // that.
    if (!info->renderTarget && up.version != info->version) {
        // The pitch is four bytes per pixel with no padding between rows.
        SDL_UpdateTexture(up.texture, nullptr, store.Pixels(id).data(), info->width * 4);
        up.version = info->version;
    }
    return up.texture;
}

// Draws one frame: drops stale textures, blackens the window, runs the passes in list order,
// serves any capture or screenshot, then presents. The order matters because both reads need the
// finished picture.
void SdlBackend::Render(Engine& engine) {
    if (!renderer_) return;
    const TextureStore& store = engine.graphics().textures();
    // Textures released from the store go from the window too.
    std::erase_if(textures_, [&](auto& entry) {
        if (store.Info(TextureId{entry.first})) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    // The bars beside a letterboxed screen stay black.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    std::vector<SDL_Vertex> vertices;
    for (const DrawPass& pass : engine.graphics().drawList().passes) {
        SDL_Texture* target = pass.target ? TextureFor(store, pass.target) : nullptr;
        // With a null target the pass would land on the screen, so it is skipped instead.
        if (pass.target && !target) continue;
        SDL_SetRenderTarget(renderer_, target);
        if (!target) SDL_RenderSetViewport(renderer_, &viewport);
        const float height = static_cast<float>(pass.height);
        if (pass.clearColor) {
            const Color c = *pass.clearColor;
            SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
            // A clear covers the whole window; the screen's own is the letterbox's rectangle.
            if (target) {
                SDL_RenderClear(renderer_);
            } else {
                // The fill has to replace what is there; blended, a half-transparent clear colour
                // would mix with the earlier picture.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, nullptr);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
        }
        // The buffer is shared by the passes to save allocations, and each element is overwritten
        // below.
        vertices.resize(pass.vertices.size());
        for (size_t i = 0; i < pass.vertices.size(); ++i) {
            const Vertex& v = pass.vertices[i];
            // The engine's y grows upwards and SDL's downwards: at height 600, y 50 becomes 550.
            // Texture coordinates are passed on unchanged.
            vertices[i] = {{v.position.x, height - v.position.y},
                           {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                           {v.uv.x, v.uv.y}};
        }
        for (const DrawCommand& c : pass.commands) {
            if (c.clip) {
                // SDL places a rectangle by its top edge, hence yMax: at height 600, a clip from y
                // 100 to 150 starts at 450.
                const SDL_Rect clip{static_cast<int>(std::floor(c.clip->x)),
                                    static_cast<int>(std::floor(height - c.clip->yMax())),
                                    static_cast<int>(std::ceil(c.clip->width)), static_cast<int>(std::ceil(c.clip->height))};
                SDL_RenderSetClipRect(renderer_, &clip);
            } else {
                SDL_RenderSetClipRect(renderer_, nullptr);
            }
            // Commands share the pass's vertices and pick their own range of indices. SDL reads
            // those as int, so the index type must stay as wide as int. A null texture draws plain
            // vertex colours.
            SDL_RenderGeometry(renderer_, TextureFor(store, c.texture), vertices.data(),
                               static_cast<int>(vertices.size()),
                               reinterpret_cast<const int*>(pass.indices.data() + c.firstIndex),
                               static_cast<int>(c.indexCount));
        }
        // Otherwise the last command's clip could cut off the fill that clears a following screen
        // pass.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, &viewport);
    if (engine.graphics().captureWanted()) {
        // The game's screen only: a read without a rectangle reads the viewport.
        std::vector<uint8_t> pixels(static_cast<size_t>(viewport_.w) * static_cast<size_t>(viewport_.h) * 4);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), viewport_.w * 4) == 0)
            engine.graphics().ProvideScreenPixels(std::move(pixels), viewport_.w, viewport_.h);
    }
    // Comes after the capture because saving widens the viewport to the whole window and does not
    // set it back; the next Render does that.
    if (!screenshotPath_.empty()) SaveScreenshot();
    SDL_RenderPresent(renderer_);
}

void SdlBackend::SaveScreenshot() {
    // Read before presenting: after a present the back buffer's content is undefined.
    const std::string path = std::move(screenshotPath_);
    // A moved-from string has no guaranteed content; clearing it makes one request lead to one
    // attempt, even when saving fails.
    screenshotPath_.clear();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, drawableWidth_, drawableHeight_, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        LogError("cannot save the screenshot '" + path + "': " + SDL_GetError());
        return;
    }
    // The whole window, bars and all, as the player sees it.
    SDL_RenderSetViewport(renderer_, nullptr);
    // The file is written only if the read succeeded. The surface's own pitch is used because its
    // rows may be padded.
    screenshotSaved_ = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                            surface->pitch) == 0 &&
                       IMG_SavePNG(surface, path.c_str()) == 0;
    if (!screenshotSaved_) LogError("cannot save the screenshot '" + path + "': " + SDL_GetError());
    SDL_FreeSurface(surface);
}

}  // namespace rt
