/*
 * Decodes the text of one board cell into kinds and parameter lists. ParseData splits an entry
 * into tokens, ParseToken picks the field pair by the category letter, and the static converters
 * turn the kind letter into an enumerator. Nothing is reset first, so values from an earlier parse
 * stay unless a new token replaces them.
 */
#include "puzzle/engine/BoardCellData.h"

#include "puzzle/engine/LevelText.h"

void BoardCellData::ParseData(std::string_view entry) {
    if (entry == "O") {
        isNotUsing = true;
        return;
    }
    // "TA.S1:BA.C2" gives two tokens. The first splits into "TA" and "S1", so tiletype becomes
    // NORMAL and tileparam is built from "S1" alone.
    for (std::string_view token : LevelText::Split(entry, ':')) ParseToken(token);
}

void BoardCellData::ParseToken(std::string_view token) {
    std::vector<std::string_view> fields = LevelText::Split(token, '.');
    // Split must return at least one field here. The view points into the token's text, not into
    // the vector, so it stays valid after the erase below.
    const std::string_view head = fields.front();
    if (head.size() < 2) return;  // no kind letter: the validator refuses such a board
    fields.erase(fields.begin());
    const char kind = head[1];
    switch (head[0]) {
        case 'T':
            tiletype = ConvertServerTokenToClientEnumForTile(kind);
            // The parameters are set even when the list is empty or the kind letter is unknown, so
            // a filled optional does not prove that the kind is other than NONE.
            tileparam.emplace(fields);
            break;
        case 'Y':
            tilelayeredtype = ConvertServerTokenToClientEnumForTileLayered(kind);
            tilelayeredparam.emplace(fields);
            break;
        case 'B':
            blocktype = ConvertServerTokenToClientEnumForBlock(kind);
            blockparam.emplace(fields);
            break;
        case 'L':
            blocklayeredtype = ConvertServerTokenToClientEnumForBlockLayered(kind);
            blocklayeredparam.emplace(fields);
            break;
        default:
            break;
    }
}

E_Tiletype BoardCellData::ConvertServerTokenToClientEnumForTile(char kind) {
    switch (kind) {
        case 'A': return E_Tiletype::NORMAL;
        case 'B': return E_Tiletype::PIPE;
        default: return E_Tiletype::NONE;
    }
}

E_TileLayeredType BoardCellData::ConvertServerTokenToClientEnumForTileLayered(char kind) {
    switch (kind) {
        case 'A': return E_TileLayeredType::GRASS;
        case 'B': return E_TileLayeredType::CARPET;
        default: return E_TileLayeredType::NONE;
    }
}

// The letters do not follow the enumerator order: 'B' is BOOMERANG, value 7. BoardDump's
// kBlockLetters holds the reverse mapping, so a new letter has to be added in both places.
E_Blocktype BoardCellData::ConvertServerTokenToClientEnumForBlock(char kind) {
    switch (kind) {
        case 'A': return E_Blocktype::NORMAL;
        case 'B': return E_Blocktype::BOOMERANG;
        case 'C': return E_Blocktype::HORIZONTAL;
        case 'D': return E_Blocktype::VERTICAL;
        case 'E': return E_Blocktype::BOMB;
        case 'F': return E_Blocktype::BRINGDOWN;
        case 'G': return E_Blocktype::BOX;
        case 'H': return E_Blocktype::RAINBOW;
        case 'I': return E_Blocktype::WOODBLOCK;
        case 'J': return E_Blocktype::SHIELD;
        case 'K': return E_Blocktype::BUBBLE;
        case 'L': return E_Blocktype::JACKINTHEBOX;
        case 'M': return E_Blocktype::BIGPLATE;
        case 'N': return E_Blocktype::GAMCHO;
        default: return E_Blocktype::NONE;
    }
}

E_BlockLayeredType BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(char kind) {
    switch (kind) {
        case 'A': return E_BlockLayeredType::SPRINGJAIL;
        case 'B': return E_BlockLayeredType::SLIME;
        case 'C': return E_BlockLayeredType::ICE;
        default: return E_BlockLayeredType::NONE;
    }
}

E_MissionType BoardCellData::ConvertServerTokenToClientEnumForETC(char kind) {
    return kind == 'A' ? E_MissionType::GOLDBAR : E_MissionType::NONE;
}
