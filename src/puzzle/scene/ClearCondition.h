// One clear target shown in the interface, the start slide and the level popups: its picture,
// the count still to collect, and a tick once it is done.
#pragma once

#include <memory>

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace rt {
class AssetLoader;
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Transform;
}  // namespace rt

class CollectData;

namespace Brimlet {

class ClearCondition : public rt::Component {
public:
    /// The name of the widget's template.
    static constexpr const char* kTemplate = "ClearCondition";

    // Called in this order, on the main thread.
    /// Finds the template's parts by name.
    void Awake() override;
    /// Lets go of the target it follows.
    void OnDestroy() override { Clear(); }

    /// Shows `data` and follows its shown count; none shows nothing.
    void Init(std::shared_ptr<CollectData> data);
    /// Shows `data` once, with the tick when it is done; no subscription.
    void InitWithoutEvent(const std::shared_ptr<CollectData>& data);
    void OnValueChanged();
    void Clear();

    const std::shared_ptr<CollectData>& target() const { return data; }

    rt::Handle<rt::Text> textCount;
    rt::Handle<rt::GameObject> iconCheck;
    rt::Handle<rt::Image> imageCondition;
    rt::Handle<rt::ParticleSystem> effectCollect;
    std::shared_ptr<CollectData> data;

private:
    void SetIcon(CollectData& target);

    rt::EventToken _valueChanged;
};

/// Registers the template "ClearCondition" unless it stands.
void RegisterClearConditionTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
