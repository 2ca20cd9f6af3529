/*
 * Flips board rows and evaluates curve points.
 */
#include "puzzle/engine/IngameUtility.h"

#include "puzzle/engine/GameEngineConfig.h"

Vector2Int IngameUtility::ReverseYBoardCoordinate(int col, int row) {
    // The flip is its own inverse: row 0 becomes MAX_BOARD_ROW - 1 and back.
    return {col, GameEngineConfig::MAX_BOARD_ROW - 1 - row};
}

rt::Vec3 IngameUtility::GetInterpolatedPointDegree3(rt::Vec3 start, rt::Vec3 pointA, rt::Vec3 pointB, rt::Vec3 destination, float t) {
    const float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375, 0.125.
    const float a = u * u * u, b = 3.0f * u * u * t, c = 3.0f * u * t * t, d = t * t * t;
    return {a * start.x + b * pointA.x + c * pointB.x + d * destination.x,
            a * start.y + b * pointA.y + c * pointB.y + d * destination.y, destination.z};
}
