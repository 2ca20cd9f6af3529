/*
 * Manages the visuals of a boomerang and computes its place on the curve, keeping no state: the
 * caller owns the SkillVisual objects.
 */
#include "puzzle/skills/BoomerangFlight.h"

#include <algorithm>

#include "puzzle/engine/BoardCell.h"

namespace boomerang {

void TakeVisuals(SkillVisual& skin, SkillVisual& trail, SkillVisual& marker, rt::Vec3 at) {
    skin.Take("WILD_SPINE", false, at, true);
    // Needs the skin's object as its parent, so the skin is taken first and, in ReleaseVisuals,
    // released after the trail.
    trail.TakeUnder("PLANETARGETLASER", skin.object(), {30, 0, 0}, false);
    marker.Take("WILD_SPINE", false, {}, false);
}

void MarkTarget(SkillVisual& marker, const BoardCell& target) {
    marker.MoveTo({target.displayX, target.displayY, 0});
    marker.Show(true);
    marker.PlayOnce("TARGETING", {});
}

void ReleaseVisuals(SkillVisual& skin, SkillVisual& trail, SkillVisual& marker) {
    skin.RotateZ(0);
    trail.Release();
    skin.Release();
    marker.Release();
}

rt::Vec3 CurvePoint(const rt::Vec3& start, const rt::Vec3& a, const rt::Vec3& b, const rt::Vec3& target, float t) {
    t = std::min(t, 1.0f);
    const float u = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float ka = u * u * u, kb = 3 * u * u * t, kc = 3 * u * t * t, kd = t * t * t;
    return {ka * start.x + kb * a.x + kc * b.x + kd * target.x, ka * start.y + kb * a.y + kc * b.y + kd * target.y, target.z};
}

}  // namespace boomerang
