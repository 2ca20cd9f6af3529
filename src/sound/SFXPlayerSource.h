// One audio source of the effect channel: one-shot plays of its clips, and loops that repeat a
// clip at its own length until stopped.
#pragma once

#include <map>

#include "runtime/Routine.h"
#include "sound/SoundPlayerBase.h"

namespace Brimlet {

class SFXPlayerSource : public SoundPlayerEditorBase {
public:
    void BrimletAwake() override;
    /// A one-shot of the clip, unless muted.
    void Play(int nSFX) override;
    /// Starts the loop of the value unless it runs already or the source is muted.
    void PlayLoop(int nSFX);
    /// Stops repeating; the repetition in progress plays to its end.
    void StopLoop(int nSFX);

private:
    rt::Routine PlayLoopCoroutine(std::shared_ptr<const rt::AudioClip> clip);

    std::map<int, rt::RoutineHandle> _dicLoop;
};

}  // namespace Brimlet
