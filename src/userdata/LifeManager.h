// The player's lives, stored in the preference "life_count".
#pragma once

#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class LifeManager : public SingletonForGameObject<LifeManager> {
public:
    /// Adds lives without a ceiling and writes the count.
    void Increase(int nCount);
    /// The stored count; the maximum lives when none is stored.
    int currentLife() const;
};

}  // namespace Brimlet
