// Positions and sizes of the windows' designs are in twips (1/1440 inch);
// they become logical pixels at 15 twips per pixel (96 dots per inch).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorkun::ui {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; designs use non-negative twips only.
[[nodiscard]] constexpr int twips(int t)
{
    return (t + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

[[nodiscard]] constexpr QPoint twipsPoint(int left, int top)
{
    return {twips(left), twips(top)};
}
[[nodiscard]] constexpr QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}
[[nodiscard]] constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace zorkun::ui
