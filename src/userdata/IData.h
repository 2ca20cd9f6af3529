// A player record that can save itself.
#pragma once

namespace Brimlet {

class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};

}  // namespace Brimlet
