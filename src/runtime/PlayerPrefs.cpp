/*
 * Forwards each static call to the preference store of the current engine and keeps no state of
 * its own. Setters change that store in memory, and Save writes it to disk.
 */
#include "runtime/PlayerPrefs.h"

#include "runtime/Engine.h"

namespace rt {
namespace {
// Looked up on every call rather than cached, so the calls follow whichever engine is current.
PrefsStore& P() { return Engine::Current().prefs(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return P().GetInt(key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return P().GetFloat(key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) { return P().GetString(key, def); }
void PlayerPrefs::SetInt(std::string_view key, int value) { P().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { P().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { P().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return P().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { P().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { P().DeleteAll(); }
bool PlayerPrefs::Save() { return P().Save(); }

}  // namespace rt
