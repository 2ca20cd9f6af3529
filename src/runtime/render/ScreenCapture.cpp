// Blurred screen pictures for the backgrounds behind popups.
#include <algorithm>
#include <cmath>

#include "runtime/render/Graphics.h"

namespace rt {
namespace {

// One horizontal then one vertical box pass of the given radius, clamped at the edges.
void BoxBlur(std::vector<float>& px, int w, int h, int radius) {
    // The window reads neighbours that must still be unblurred, so a pass cannot write into its
    // own source.
    std::vector<float> tmp(px.size());
    auto pass = [&](const std::vector<float>& src, std::vector<float>& dst, bool horizontal) {
        const int len = horizontal ? w : h, lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i < len; ++i)
                for (int ch = 0; ch < 4; ++ch) {
                    float sum = 0;
                    for (int k = -radius; k <= radius; ++k) {
                        // Repeats the edge pixel beyond the border, so the sum has 2 * radius + 1
                        // samples everywhere. With radius 2, pixel 0 averages pixels 0, 0, 0, 1
                        // and 2.
                        const int j = std::clamp(i + k, 0, len - 1);
                        const int x = horizontal ? j : line, y = horizontal ? line : j;
                        sum += src[static_cast<size_t>((y * w + x) * 4 + ch)];
                    }
                    const int x = horizontal ? i : line, y = horizontal ? line : i;
                    dst[static_cast<size_t>((y * w + x) * 4 + ch)] = sum / static_cast<float>(2 * radius + 1);
                }
    };
    pass(px, tmp, true);
    pass(tmp, px, false);
}

}  // namespace

// Only queues the request; the task gets its result in CompleteCaptures. A downsample of at least
// 1 keeps the later division valid, and a radius of 0 means no blur.
Task<TextureId> Graphics::CaptureBlurredScreen(int downsample, int radius) {
    captures_.push_back({std::max(1, downsample), std::max(0, radius), {}});
    return captures_.back().done.GetTask();
}

void Graphics::ProvideScreenPixels(std::vector<uint8_t> rgba, int width, int height) {
    screenPixels_ = std::move(rgba);
    screenPixelsWidth_ = width;
    screenPixelsHeight_ = height;
}

void Graphics::CompleteCaptures() {
    if (captures_.empty()) return;
    // With no pixels handed over, the size comes from the screen metrics, so the flat picture has
    // the same proportions.
    const int sw = screenPixels_.empty() ? screen_.width : screenPixelsWidth_;
    const int sh = screenPixels_.empty() ? screen_.height : screenPixelsHeight_;
    Color flat = Color::Black();
    for (const DrawPass& pass : drawList_.passes)
        if (!pass.target && pass.clearColor) flat = *pass.clearColor;
    for (Capture& capture : captures_) {
        // A 540 by 960 screen at downsample 4 gives 135 by 240. Leftover columns and rows that
        // don't fill a block are dropped, but a side never shrinks below 1.
        const int w = std::max(1, sw / capture.downsample), h = std::max(1, sh / capture.downsample);
        std::vector<float> px(static_cast<size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum[4] = {0, 0, 0, 0};
                int n = 0;
                if (!screenPixels_.empty())
                    for (int dy = 0; dy < capture.downsample; ++dy)
                        for (int dx = 0; dx < capture.downsample; ++dx) {
                            const int sx = x * capture.downsample + dx, sy = y * capture.downsample + dy;
                            // Happens when the screen is smaller than one block: at width 3 and
                            // downsample 4 the fourth column is skipped, and n counts just the
                            // pixels read.
                            if (sx >= sw || sy >= sh) continue;
                            const uint8_t* p = &screenPixels_[static_cast<size_t>((sy * sw + sx) * 4)];
                            for (int ch = 0; ch < 4; ++ch) sum[ch] += p[ch];
                            ++n;
                        }
                const float fallback[4] = {flat.r * 255, flat.g * 255, flat.b * 255, 255};
                // n is 0 when there are no screen pixels, which selects the clear colour and
                // avoids dividing by zero.
                for (int ch = 0; ch < 4; ++ch)
                    px[static_cast<size_t>((y * w + x) * 4 + ch)] = n ? sum[ch] / static_cast<float>(n) : fallback[ch];
            }
        // Repeated box blurs approach a Gaussian, which hides the square shape of a single one.
        for (int i = 0; i < 3 && capture.radius > 0; ++i) BoxBlur(px, w, h, capture.radius);
        std::vector<uint8_t> bytes(px.size());
        for (size_t i = 0; i < px.size(); ++i) bytes[i] = static_cast<uint8_t>(std::lround(std::clamp(px[i], 0.0f, 255.0f)));
        capture.done.SetResult(textures_.Create("screen capture", w, h, std::move(bytes)));
    }
    captures_.clear();
    // Dropped so that a later capture can't be made from an old frame's pixels.
    screenPixels_.clear();
}

}  // namespace rt
