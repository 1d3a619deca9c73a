#pragma once

#include <QPointF>
#include <QTransform>

// Sine, cosine, arc tangent and powers from + - * / alone. The C library picks its sin, cos and pow by
// processor (with or without fused multiply-add), and their last bits differ between those
// versions; these give the same bits everywhere, since IEEE basic arithmetic is exact to the
// bit and the build does not fuse multiplies and adds (see CMakeLists.txt).
namespace exact {

inline constexpr double Pi = 3.14159265358979323846;

double sin(double radians);
double cos(double radians);
// The angle of (x, y) from the x axis, in radians in [-pi, pi].
double atan2(double y, double x);
// base to the power of exponent, for base >= 0 (0 for base 0).
double pow(double base, double exponent);

// The point at `degrees` on the unit circle (0 = right, 90 = down on screen).
QPointF onCircle(double degrees);
// The direction of `v` in degrees, as onCircle() counts them.
double degrees(QPointF v);
// A turn by `degrees`, as QPainter::rotate() makes it but without the C library.
QTransform rotation(double degrees);

} // namespace exact
