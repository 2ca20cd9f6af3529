/*
 * Shows one line of text on a canvas built in code. LateUpdate makes the objects on its first run,
 * then rewrites visibility and text from the stored fields each time, so the setters never touch
 * the label.
 */
#include "foundation/DebugSimpleInfo.h"

#include "foundation/Format.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace Brimlet {
namespace {
// Over the game's own interface.
constexpr int kOrder = 32000;
}  // namespace

std::string DebugSimpleInfo::Line() const { return Format("{0},{1},{2},{3},uid:{4}", "", _strServer, "aos", "1.1.01", _strUID); }

void DebugSimpleInfo::LateUpdate() {
    if (!label_) {
        rt::RectTransform* root = rt::RectTransform::Create("DebugSimpleInfo", nullptr);
        root->gameObject()->AddComponent<rt::Canvas>()->SetSortingOrder(kOrder);
        rt::RectTransform* line = rt::RectTransform::Create("Line", root);
        // Anchored to both ends of the parent's top edge with a width delta of 0, the line is as
        // wide as its parent and 28 high.
        line->SetAnchors({0, 1}, {1, 1});
        line->SetPivot({0.5f, 1});
        line->SetSizeDelta({0, 28});
        auto* text = line->gameObject()->AddComponent<rt::Text>();
        text->fontSize = 18;
        text->raycastTarget = false;
        label_ = text;
    }
    label_->gameObject()->SetActive(_bShowDebugGUI);
    label_->SetText(Line());
}

void DebugSimpleInfo::OnDestroy() {
    // The root was created without a parent, so it has to be destroyed here explicitly.
    if (label_) rt::Destroy(label_->transform()->root()->gameObject());
    SingletonForGameObject::OnDestroy();
}

}  // namespace Brimlet
