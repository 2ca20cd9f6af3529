// The one owner of the level's board objects: creates the right class for a kind and its
// board-entry parameters, steps tile layers, blocks and block layers once per fixed step,
// disposes those that reached their end at the end of the step, and tells whether all rest.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "puzzle/engine/BoardObjectTypes.h"

class BlockBase;
class BlockLayeredBase;
class GameBoardObjectParameter;
class TileBase;
class TileLayeredBase;

class GameBoardManager : public Brimlet::Singleton<GameBoardManager> {
public:
    ~GameBoardManager();

    /// Makes the lists; later calls change nothing.
    void Init();
    /// Destroys every tile, tile layer, block and block layer and empties the lists.
    void Clear();

    // The creators: the kind's class with SetParam (none keeps the constructor's values) and
    // SetSkin; none for a kind without a class.
    TileBase* AllocTile(E_Tiletype type, const GameBoardObjectParameter* param);
    TileLayeredBase* AllocTileLayeredBase(E_TileLayeredType type, const GameBoardObjectParameter* param);
    BlockBase* AllocBlock(E_Blocktype type, const GameBoardObjectParameter* param);
    BlockLayeredBase* AllocBlockLayeredBase(E_BlockLayeredType type, const GameBoardObjectParameter* param);

    /// One fixed step: tile layers, then the blocks that existed when the pass began, then block
    /// layers; then the disposal of those that reached their end.
    void UpdateMe(float delta);
    void Dispose();
    bool IsStable() const;

    void PopAll();
    void PopColor(int color);
    void PopRandom();

    bool inited() const { return _bInited; }
    const std::vector<std::shared_ptr<TileBase>>& tiles() const { return _listTile; }
    const std::vector<std::shared_ptr<TileLayeredBase>>& tileLayers() const { return _listTileLayered; }
    const std::vector<std::shared_ptr<BlockBase>>& blocks() const { return _listBlock; }
    const std::vector<std::shared_ptr<BlockLayeredBase>>& blockLayers() const { return _listBlockLayered; }

private:
    bool _bInited = false;
    std::vector<std::shared_ptr<TileBase>> _listTile;
    std::vector<std::shared_ptr<TileLayeredBase>> _listTileLayered;
    std::vector<TileLayeredBase*> _listTileLayeredToDispose;
    std::vector<std::shared_ptr<BlockBase>> _listBlock;
    std::vector<BlockBase*> _listBlockToDispose;
    std::vector<std::shared_ptr<BlockLayeredBase>> _listBlockLayered;
    std::vector<BlockLayeredBase*> _listBlockLayeredToDispose;
    bool _bStable = true;
};
