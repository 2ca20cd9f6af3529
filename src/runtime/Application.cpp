/*
 * Forwards each call to the engine that is current at that moment and keeps no state of its own.
 * An engine must therefore exist first, and the events and paths returned by reference are that
 * engine's members, valid only while it lives.
 */
#include "runtime/Application.h"

#include "runtime/Engine.h"

namespace rt {

Event<bool>& Application::focusChanged() { return Engine::Current().focusChanged; }
Event<bool>& Application::pauseChanged() { return Engine::Current().pauseChanged; }
Event<>& Application::quitting() { return Engine::Current().quitting; }
bool Application::isFocused() { return Engine::Current().focused(); }
void Application::Quit() { Engine::Current().RequestQuit(); }
int Application::targetFrameRate() { return Engine::Current().targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
const std::filesystem::path& Application::contentPath() { return Engine::Current().config().contentDir; }
const std::filesystem::path& Application::persistentDataPath() { return Engine::Current().config().dataDir; }

}  // namespace rt
