/*
 * Picks the sprites, colour and font style for a line style and puts them on the parts of the box
 * that are set, with the sprites taken from the ScriptUI above it in the hierarchy.
 */
#include "characters/TalkingBoxBg.h"

#include "characters/ScriptUI.h"
#include "characters/TalkingBoxBgResource.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

void TalkingBoxBg::SetBackground(int nScriptType) {
    // An unlisted style, such as the 99 of a name-input row, leaves before anything is touched, so
    // the switch's default branch can only mean ANGRY_STYLE.
    if (nScriptType != DEFAULT_STYLE && nScriptType != INSIDE_STYLE && nScriptType != ANGRY_STYLE) return;
    const ScriptUI* script = gameObject()->GetComponentInParent<ScriptUI>();
    const TalkingBoxBgResource resource = script ? script->talkingBoxBgResource() : TalkingBoxBgResource{};
    rt::SpriteRef talk, name;
    rt::Color colour;
    bool emphasis = false;
    switch (nScriptType) {
        case DEFAULT_STYLE:
            talk = resource.spriteDefaultBg, name = resource.spriteDefaultNameBg;
            colour = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1};
            break;
        case INSIDE_STYLE:
            talk = resource.spriteInsideBg, name = resource.spriteInsideNameBg;
            colour = {191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 1};
            break;
        default:
            talk = resource.spriteAngryBg, name = resource.spriteDefaultNameBg;
            colour = {0.6f, 1 / 255.0f, 0, 1};
            emphasis = true;
            break;
    }
    if (_imageTalkBg) _imageTalkBg->sprite = talk;
    if (_imageNameBg) _imageNameBg->sprite = name;
    if (!textTalk) return;
    textTalk->color = colour;
    // Written for each style, so a box that showed an angry line loses its bold and italic on the
    // next.
    textTalk->bold = emphasis;
    textTalk->italic = emphasis;
    // Wraps the text the label already holds: set the line first and call this once per line, or
    // the tags nest.
    if (emphasis) textTalk->SetText("<size=40>" + textTalk->text() + "</size>");
}

}  // namespace Brimlet
