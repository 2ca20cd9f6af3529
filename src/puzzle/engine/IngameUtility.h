// Small geometric helpers of the pieces and skills.
#pragma once

#include "runtime/Math.h"

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

class IngameUtility {
public:
    /// A row counted from the top turned into one counted from the bottom.
    static Vector2Int ReverseYBoardCoordinate(int col, int row);
    /// The point at t of the cubic Bézier curve through the four control points (x and y); z
    /// is the destination's.
    static rt::Vec3 GetInterpolatedPointDegree3(rt::Vec3 start, rt::Vec3 pointA, rt::Vec3 pointB, rt::Vec3 destination, float t);
};
