// The look of one narrative box: its talk box and name plate sprites and its text style, by the
// style of the line it shows.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class TalkingBoxBg : public rt::Component {
public:
    /// Line styles of the narrative table.
    static constexpr int DEFAULT_STYLE = 0;
    static constexpr int INSIDE_STYLE = 1;
    static constexpr int ANGRY_STYLE = 2;

    rt::Handle<rt::Image> _imageTalkBg;
    rt::Handle<rt::Image> _imageNameBg;
    rt::Handle<rt::Text> textTalk;

    /// Sprites, colour and font style of the style; the angry style also sets its text in size
    /// 40. Any other style leaves the box as it is.
    void SetBackground(int nScriptType);
};

}  // namespace Brimlet
