#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"

namespace brimlet {
namespace {

// A disc with a soft edge, drawn once into a texture.
rt::SpriteRef MakeDisc(rt::TextureStore& textures, const char* name) {
    constexpr int kSize = 100;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp((1.0f - d) * 12.0f, 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = name;
    sprite->texture = textures.Create(name, kSize, kSize, std::move(px));
    sprite->rect = {0, 0, kSize, kSize};
    return sprite;
}

void BuildDemo(rt::Scene&) {
    rt::GameObject* cameraObject = rt::GameObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->orthographicSize = 480;
    camera->backgroundColor = {0.12f, 0.14f, 0.22f, 1};
    cameraObject->transform()->SetLocalPosition({0, 0, -10});

    rt::SpriteRef disc = MakeDisc(rt::Engine::Current().graphics().textures(), "disc");
    const rt::Color colours[6] = {{0.93f, 0.27f, 0.27f, 1}, {0.98f, 0.69f, 0.18f, 1}, {0.99f, 0.90f, 0.25f, 1},
                                  {0.30f, 0.78f, 0.35f, 1}, {0.25f, 0.52f, 0.95f, 1}, {0.67f, 0.38f, 0.90f, 1}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            rt::GameObject* piece = rt::GameObject::Create("piece");
            auto* sprite = piece->AddComponent<rt::SpriteRenderer>();
            sprite->sprite = disc;
            sprite->color = colours[(row + col) % 6];
            piece->transform()->SetLocalScale({0.9f, 0.9f, 1});
            piece->transform()->SetLocalPosition({100.0f * col - 250.0f, 300.0f - 100.0f * row, 0});
        }
}

}  // namespace

void LoadDemoScene(rt::Engine& engine) {
    engine.scenes().RegisterScene("Demo", BuildDemo);
    (void)engine.scenes().LoadScene("Demo");
}

}  // namespace brimlet
