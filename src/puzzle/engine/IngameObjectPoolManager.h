// The puzzle scene's pooled visuals by resource name: pop effects, piece skeletons, the cursor,
// board effects. The most used groups are made ahead; others are made on the first request.
// Keeps a per-frame record of how many objects the pools had to add.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/PoolGroup.h"
#include "foundation/SingletonForGameObject.h"

class IngameObjectPoolManager : public Brimlet::SingletonForGameObject<IngameObjectPoolManager> {
public:
    static constexpr int DEFAULT_POOLSIZE = 1;
    static constexpr int DEFAULT_EXPANDUNIT = 1;

    // Called in this order, on the main thread.
    /// Each frame, after the updates: the growth record of the frame is emptied.
    void LateUpdate() override;

    /// Makes the groups that are filled ahead.
    void Init();
    /// Makes the group for the name unless one exists.
    void InitGroup(const std::string& name, int size, int step);
    /// A container of the named group, making the group of one on the first request.
    std::shared_ptr<Brimlet::PoolItemContainer> GetItem(const std::string& name);
    /// Back to its group; nothing for none.
    void ReleaseItem(const std::shared_ptr<Brimlet::PoolItemContainer>& container);
    /// The group of the name, or none.
    Brimlet::PoolGroup* FindGroup(const std::string& name) const;

    int expandsizethisframe = 0;
    std::string expandstr;

private:
    std::map<std::string, std::unique_ptr<Brimlet::PoolGroup>> _dictPool;
};
