// What every flying boomerang shares: its three pooled visuals (the spinning skin, the trail
// under it and the marker on its target) and its flight curve, a cubic Bézier curve through four
// control points in the plane of the board at the target's depth.
#pragma once

#include "puzzle/skills/SkillVisual.h"
#include "runtime/Math.h"

class BoardCell;

namespace boomerang {

/// Takes the skin at `at`, the hidden trail under it 30 units along +x of its own placement,
/// and the hidden marker.
void TakeVisuals(SkillVisual& skin, SkillVisual& trail, SkillVisual& marker, rt::Vec3 at);
/// Shows the marker on the cell and plays its "TARGETING" once.
void MarkTarget(SkillVisual& marker, const BoardCell& target);
/// Gives the three back, the skin's turn undone.
void ReleaseVisuals(SkillVisual& skin, SkillVisual& trail, SkillVisual& marker);

/// The point at time `t` (seconds; every path takes one). The parameter stops at the curve's
/// end, so a step past it lands on the target instead of flying on beyond it.
rt::Vec3 CurvePoint(const rt::Vec3& start, const rt::Vec3& a, const rt::Vec3& b, const rt::Vec3& target, float t);

}  // namespace boomerang
