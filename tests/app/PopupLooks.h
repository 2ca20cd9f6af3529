// What a player sees of a shown popup, read from its drawn tree: whether it says anything, and
// each label that spills out of its box, is too small to read, or stands too faint against what
// is drawn behind it, and each picture that has no sprite.
#pragma once

#include <string>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"

namespace rt {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace rt

namespace brimtest {

/// The smallest label a player reads on the screen, in pixels.
inline constexpr float kSmallestTextPixels = 12;
/// The least contrast between a label and what lies behind it.
inline constexpr double kLeastContrast = 4.5;

/// What is wrong with one object of a popup.
enum class LookFault { NoText, Overflows, TooSmall, FaintText, NoPicture, UnlabelledButton };

struct FoundFault {
    std::string where;   ///< the object's path below the popup; empty for the popup as a whole
    LookFault kind;
    std::string detail;  ///< the label's text and the measure, for the reader
    /// "where: kind", the words a list of known faults names it by.
    std::string key() const;
};

/// Where the rectangle lies on the screen, in pixels; empty when it is on no canvas.
rt::Rect OnScreen(const rt::RectTransform& rect);

/// Where the label's letters stand on the screen, in pixels; empty without letters or canvas.
rt::Rect InkOnScreen(const rt::Text& text);

/// The contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(rt::Color a, rt::Color b);

/// Each fault of the popup under `root`, drawn by `canvas`.
std::vector<FoundFault> FindLookFaults(const rt::GameObject& root, const rt::Canvas& canvas);

}  // namespace brimtest
