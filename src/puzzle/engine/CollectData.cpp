#include "puzzle/engine/CollectData.h"

#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelText.h"

void CollectData::ParseData(std::string_view entry) {
    const std::vector<std::string_view> parts = LevelText::Split(entry, ':');
    const int count = parts.size() >= 2 ? LevelText::ParseInt(parts[1]).value_or(0) : 0;
    currentRealCount = count;
    targetcount = count;
    setCurrentcount(count);

    std::vector<std::string_view> fields = LevelText::Split(parts[0], '.');
    const std::string_view head = fields.front();
    fields.erase(fields.begin());
    _charCategory = head.empty() ? 0 : head[0];
    const char kind = head.size() >= 2 ? head[1] : 0;
    switch (_charCategory) {
        case 'B': {
            _intTypeEnum = static_cast<int>(BoardCellData::ConvertServerTokenToClientEnumForBlock(kind));
            GameState* state = GameState::Instance();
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
    VALUE_CHANGED.Raise();
}

bool CollectData::CheckTarget(char category, int kind, int color) const {
    return _charCategory == category && _intTypeEnum == kind && CheckColor(color);
}

bool CollectData::IsNormalBlock() const {
    return _charCategory == 'B' && _intTypeEnum == static_cast<int>(E_Blocktype::NORMAL);
}
