/*
 * Looks up what a frame shows on the screen, leaving out passes that draw into render textures.
 * Both searches scan the whole list and keep the last match. The returned pointers refer into the
 * passes, so they must not outlive a rebuild of the list.
 */
#include "runtime/render/DrawList.h"

namespace rt {

std::vector<const DrawCommand*> DrawList::ScreenCommands() const {
    std::vector<const DrawCommand*> out;
    for (const DrawPass& pass : passes)
        if (!pass.target)
            for (const DrawCommand& c : pass.commands) out.push_back(&c);
    return out;
}

const DrawCommand* DrawList::FindObject(std::string_view name) const {
    const DrawCommand* found = nullptr;
    for (const DrawCommand* c : ScreenCommands())
        if (c->objectName == name) found = c;
    return found;
}

const DrawCommand* DrawList::FindText(std::string_view text) const {
    const DrawCommand* found = nullptr;
    for (const DrawCommand* c : ScreenCommands())
        if (c->text == text) found = c;
    return found;
}

}  // namespace rt
