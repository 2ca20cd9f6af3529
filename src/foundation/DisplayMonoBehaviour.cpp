/*
 * Show and Hide check that the component is alive before reaching for its object; the two queries
 * don't, so they need a live component.
 */
#include "foundation/DisplayMonoBehaviour.h"

#include "runtime/GameObject.h"

namespace Brimlet {

void DisplayMonoBehaviour::Show() {
    if (rt::IsAlive(InstanceId())) gameObject()->SetActive(true);
}

void DisplayMonoBehaviour::Hide() {
    if (rt::IsAlive(InstanceId())) gameObject()->SetActive(false);
}

bool DisplayMonoBehaviour::IsShowInHierachy() const { return gameObject()->activeInHierarchy(); }

bool DisplayMonoBehaviour::IsShowSelf() const { return gameObject()->activeSelf(); }

}  // namespace Brimlet
