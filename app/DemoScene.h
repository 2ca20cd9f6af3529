// A scene that shows what the engine draws: sprites, text in four scripts, a button, a scroll
// list and a lit low-poly room seen through a perspective camera. With BRIMLET_DEMO_MESSAGE=1,
// the message box is shown over the demo's blurred snapshot.
#pragma once

namespace rt {
class Engine;
}

namespace brimlet {

void LoadDemoScene(rt::Engine& engine);

}  // namespace brimlet
