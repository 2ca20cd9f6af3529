/*
 * Adds a portrait to the narrative box. SetData hides the portrait in use, asks FaceOf for the
 * speaker's own, and leaves the texts and the style to the base class. FaceOf creates a portrait
 * at a speaker's first line and keeps it in a map, so later lines only switch it on again.
 */
#include "characters/TalkingBoxNarrativeDirection.h"

#include "assets/EpisodeResources.h"
#include "characters/Character2DFace.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "tables/Table_episode_narrative.h"

namespace Brimlet {

Character2DFace* TalkingBoxNarrativeDirection::FaceOf(const std::string& strSpeaker) {
    // An entry counts only while its object is alive; a destroyed portrait is created again and
    // its entry overwritten.
    if (auto it = _dicCharacter2DFace.find(strSpeaker); it != _dicCharacter2DFace.end() && it->second) return it->second.Get();
    const std::string prefab = EpisodeResources::Instance()->GetPrefabByString(strSpeaker);
    if (prefab.empty()) {
        // The line still shows, only without a portrait.
        Debug::LogError(Format("TalkingBoxNarrativeDirection: no face template for the speaker '{0}'", strSpeaker));
        return nullptr;
    }
    rt::GameObject* go = rt::AssetLoader::Current().Instantiate(prefab, transCharacter ? transCharacter.Get() : transform());
    Character2DFace* face = go ? go->GetComponent<Character2DFace>() : nullptr;
    if (!face) {
        Debug::LogError(Format("TalkingBoxNarrativeDirection: the template '{0}' has no face", prefab));
        // The useless instance is removed and nothing is kept in the map, so the speaker's next
        // line tries again.
        if (go) rt::Destroy(go);
        return nullptr;
    }
    _dicCharacter2DFace[strSpeaker] = face;
    return face;
}

void TalkingBoxNarrativeDirection::SetData(const Table_episode_narrativeRow& row) {
    // Done before the lookup, so a speaker without a portrait does not speak under the previous
    // one's face.
    if (_character2DFace) _character2DFace->gameObject()->SetActive(false);
    _character2DFace = FaceOf(row.char_name);
    if (_character2DFace) {
        _character2DFace->gameObject()->SetActive(true);
        _character2DFace->SetFace(row.char_face);
    }
    TalkingBoxNarrativeNoCharacter::SetData(row);
}

}  // namespace Brimlet
