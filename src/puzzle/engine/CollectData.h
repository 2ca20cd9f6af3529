// One clear target of a level: so many pieces of a kind (optionally of one colour), block layers,
// tile layers or gold bars. The real count drops as soon as a piece is collected and decides the
// clear; the shown count drops when the piece's flying icon lands.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Event.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"

class CollectData {
public:
    /// Fills the target from one clear-condition entry such as "BA.C2:20".
    void ParseData(std::string_view entry);

    int currentcount() const { return _intCurrentCount; }
    /// Stores the shown count and raises VALUE_CHANGED.
    void setCurrentcount(int value);

    /// Same category and kind, and any colour or the target's colour.
    bool CheckTarget(char category, int kind, int color) const;
    bool CheckColor(int color) const { return targetcolor == -1 || targetcolor == color; }
    bool CheckTargetComplete(char category, int kind, int color) const {
        return CheckTarget(category, kind, color) && currentcount() < 1;
    }
    bool IsNormalBlock() const;
    /// The kind's icon name with "_" and the colour for a coloured target; empty for a kind
    /// without an icon. Naming a bring-down target's icon drops its colour: every bring-down
    /// piece counts for it from then on.
    std::string GetIconName();
    /// The sprite "ICON_" + the icon name, looked up once; none when there is no such sprite.
    rt::SpriteRef GetTargetIcon();

    char _charCategory = 0;
    int _intTypeEnum = 0;
    int targetcolor = -1;
    int targetcount = 0;
    int currentRealCount = 0;
    rt::Event<> VALUE_CHANGED;
    /// The HUD element of this target, set by the HUD.
    rt::Handle<rt::GameObject> targetUI;

private:
    int _intCurrentCount = 0;
    rt::SpriteRef _icon;
};
