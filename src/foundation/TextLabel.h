// A text shown on an object, as the counters and balance labels use it: the shown text can be
// read and replaced. Drawing belongs to the engine's interface text.
#pragma once

#include <string>

#include "runtime/Component.h"

namespace Brimlet {

class TextLabel : public rt::Component {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace Brimlet
