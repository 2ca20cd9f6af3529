/*
 * Holds one collection target of a level: reads it from a text entry, keeps its current count and
 * answers whether a given object fits it. Category and type drive both the matching and the icon,
 * so parsing has to come before either. Parsing also sets level-wide values in the shared game
 * state, and setting the current count is announced through VALUE_CHANGED. The icon is looked up
 * on request and kept once found.
 */
#include "puzzle/engine/CollectData.h"

#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/pieces/Properties.h"
#include "runtime/assets/AssetLoader.h"

// An entry such as BL:5 gives category B, kind L and a count of 5, and sets jackintheboxRemain to
// 5. A missing or unreadable count becomes 0.
void CollectData::ParseData(std::string_view entry) {
    const std::vector<std::string_view> parts = LevelText::Split(entry, ':');
    const int count = parts.size() >= 2 ? LevelText::ParseInt(parts[1]).value_or(0) : 0;
    currentRealCount = count;
    targetcount = count;
    setCurrentcount(count);

    std::vector<std::string_view> fields = LevelText::Split(parts[0], '.');
    const std::string_view head = fields.front();
    // Only the fields behind the head go to GameBoardObjectParameter. The head survives the erase
    // because it is a copied view of the text, not a reference to the vector's element.
    fields.erase(fields.begin());
    _charCategory = head.empty() ? 0 : head[0];
    // A head of one character leaves the kind at 0 instead of reading past its end.
    const char kind = head.size() >= 2 ? head[1] : 0;
    switch (_charCategory) {
        case 'B': {
            _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForBlock(kind));
            GameState* state = GameState::Instance();
            // The count is assigned, not added, so a later entry of the same kind replaces it.
            if (kind == 'L') {
                state->jackintheboxRemain = count;
                state->isJackInTheBoxLevel = true;
            } else if (kind == 'F') {
                state->bringdownRemain = count;
                state->isBringDownLevel = true;
            }
            break;
        }
        case 'L': _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(kind)); break;
        case 'M': _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForETC(kind)); break;
        case 'T': _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForTile(kind)); break;
        case 'Y': _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForTileLayered(kind)); break;
        default: _intTypeEnum = 0; break;
    }
    targetcolor = GameBoardObjectParameter(fields).C;
}

void CollectData::setCurrentcount(int value) {
    _intCurrentCount = value;
    // Raised on each call, even when the value is the same as before.
    VALUE_CHANGED.Raise();
}

bool CollectData::CheckTarget(char category, int kind, int color) const {
    return _charCategory == category && _intTypeEnum == kind && CheckColor(color);
}

bool CollectData::IsNormalBlock() const {
    return _charCategory == 'B' && _intTypeEnum == static_cast<int>(E_Blocktype::NORMAL);
}

// A type without a case leaves the name empty, which means no icon. Otherwise a colour other than
// -1 is appended: a base of NAME with colour 3 gives NAME_3.
std::string CollectData::GetIconName() {
    std::string name;
    switch (_charCategory) {
        case 'B':
            switch (static_cast<E_Blocktype>(_intTypeEnum)) {
                case E_Blocktype::NORMAL: name = Properties::NORMAL_BLOCK().iconnamebase; break;
                case E_Blocktype::VERTICAL: name = Properties::VERTICAL_BLOCK().iconnamebase; break;
                case E_Blocktype::HORIZONTAL: name = Properties::HORIZONTAL_BLOCK().iconnamebase; break;
                case E_Blocktype::BOMB: name = Properties::BOMB_BLOCK().iconnamebase; break;
                case E_Blocktype::RAINBOW: name = Properties::RAINBOW_BLOCK().iconnamebase; break;
                case E_Blocktype::BOOMERANG: name = Properties::BOOMERANG_BLOCK().iconnamebase; break;
                case E_Blocktype::BRINGDOWN:
                    name = Properties::BRINGDOWN_BLOCK().iconnamebase;
                    // This changes the object itself, so targetcolor is still -1 after the call;
                    // here it keeps the colour suffix off.
                    targetcolor = -1;
                    break;
                case E_Blocktype::BOX: name = Properties::BOX_BLOCK().iconnamebase; break;
                case E_Blocktype::WOODBLOCK: name = Properties::WOODBLOCK_BLOCK().iconnamebase; break;
                case E_Blocktype::SHIELD: name = Properties::SHIELD_BLOCK().iconnamebase; break;
                case E_Blocktype::BUBBLE: name = Properties::BUBBLE_BLOCK().iconnamebase; break;
                case E_Blocktype::JACKINTHEBOX: name = Properties::JACKINTHEBOX_BLOCK().iconnamebase; break;
                case E_Blocktype::BIGPLATE: name = Properties::BIGPLATE_BLOCK().iconnamebase; break;
                case E_Blocktype::GAMCHO: name = Properties::GAMCHO_BLOCK().iconnamebase; break;
                default: break;
            }
            break;
        case 'L':
            switch (static_cast<E_BlockLayeredType>(_intTypeEnum)) {
                case E_BlockLayeredType::ICE: name = Properties::ICE_BLOCKLAYERED().iconnamebase; break;
                case E_BlockLayeredType::SLIME: name = Properties::SLIME_BLOCKLAYERED().iconnamebase; break;
                // The icon entry is named differently from the type here: SPRINGJAIL uses the ROPE
                // one, as GRASS further down uses the SAND one.
                case E_BlockLayeredType::SPRINGJAIL: name = Properties::ROPE_BLOCKLAYERED().iconnamebase; break;
                default: break;
            }
            break;
        case 'M':
            if (static_cast<E_MissionType>(_intTypeEnum) == E_MissionType::GOLDBAR) name = "HIDDEN_OBJECT";
            break;
        case 'T':
            if (static_cast<E_Tiletype>(_intTypeEnum) == E_Tiletype::PIPE) name = Properties::PIPE_TILE().iconnamebase;
            else if (static_cast<E_Tiletype>(_intTypeEnum) == E_Tiletype::NORMAL) name = Properties::NORMAL_TILE().iconnamebase;
            break;
        case 'Y':
            if (static_cast<E_TileLayeredType>(_intTypeEnum) == E_TileLayeredType::CARPET)
                name = Properties::CARPET_TILELAYERED().iconnamebase;
            else if (static_cast<E_TileLayeredType>(_intTypeEnum) == E_TileLayeredType::GRASS)
                name = Properties::SAND_TILELAYERED().iconnamebase;
            break;
        default: break;
    }
    // Tested before the suffix is added: a lone _3 would not be empty, and GetTargetIcon would go
    // on to look for ICON__3.
    if (name.empty()) return name;
    if (targetcolor != -1) name += "_" + std::to_string(targetcolor);
    return name;
}

rt::SpriteRef CollectData::GetTargetIcon() {
    if (_icon) return _icon;
    const std::string name = GetIconName();
    if (name.empty()) return nullptr;
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    const std::string sprite = "ICON_" + name;
    // Asking first means an absent sprite is never loaded; the icon then stays null and the next
    // call looks again.
    if (loader.HasSprite(sprite)) _icon = loader.LoadSprite(sprite);
    return _icon;
}
