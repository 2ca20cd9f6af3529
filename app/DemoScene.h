// A scene that shows what the engine draws: sprites, text in four scripts, a button, a scroll
// list and a lit low-poly room seen through a perspective camera.
#pragma once

namespace rt {
class Engine;
}

namespace brimlet {

void LoadDemoScene(rt::Engine& engine);

}  // namespace brimlet
