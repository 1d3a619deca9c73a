#include "ExactMath.h"

#include <cmath>

namespace {

// pi / 2 and ln 2 in two parts, so that reducing an argument loses no precision.
constexpr double HalfPiHigh = 1.5707963267948966;
constexpr double HalfPiLow = 6.123233995736766e-17;
constexpr double Ln2High = 0.6931471805599453;
constexpr double Ln2Low = 2.3190468138462996e-17;

// 1 / n!, folded by the compiler.
constexpr double inverseFactorial(int n) { return n <= 1 ? 1.0 : inverseFactorial(n - 1) / n; }

// Taylor series on |r| <= pi / 4, accurate to well below a unit in the last place.
double sinKernel(double r)
{
    const double r2 = r * r;
    double sum = 0;
    for (int n = 17; n >= 3; n -= 2)
        sum = (sum + ((n / 2) % 2 ? -inverseFactorial(n) : inverseFactorial(n))) * r2;
    return r + r * sum;
}

double cosKernel(double r)
{
    const double r2 = r * r;
    double sum = 0;
    for (int n = 18; n >= 2; n -= 2)
        sum = (sum + ((n / 2) % 2 ? -inverseFactorial(n) : inverseFactorial(n))) * r2;
    return 1 + sum;
}

// sin(quadrant * pi / 2 + r).
double sinFromQuadrant(int quadrant, double r)
{
    switch (quadrant) {
    case 0: return sinKernel(r);
    case 1: return cosKernel(r);
    case 2: return -sinKernel(r);
    default: return -cosKernel(r);
    }
}

// Splits x into a quarter turn count (mod 4) and a remainder in [-pi/4, pi/4].
double reduce(double x, int &quadrant)
{
    const double k = std::floor(x / HalfPiHigh + 0.5);
    quadrant = int(std::fmod(k, 4.0) + 4) % 4;
    return (x - k * HalfPiHigh) - k * HalfPiLow;
}

// Series on |x| <= tan(pi / 16), after halving the angle twice: atan x = 2 atan(x / (1 + sqrt(1 + x^2))).
double arcTangent(double x)
{
    for (int i = 0; i < 2; ++i)
        x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double sum = 0;
    for (int n = 25; n >= 3; n -= 2)
        sum = (sum + ((n / 2) % 2 ? -1.0 / n : 1.0 / n)) * x2;
    return 4 * (x + x * sum);
}

// ln x for x > 0: x = m * 2^e with m near 1, then ln m = 2 atanh((m - 1) / (m + 1)).
double naturalLog(double x)
{
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.7071067811865476) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double sum = 0;
    for (int n = 23; n >= 3; n -= 2)
        sum = (sum + 1.0 / n) * s2;
    return (2 * s + 2 * s * sum + e * Ln2Low) + e * Ln2High;
}

double naturalExp(double x)
{
    const double k = std::floor(x / Ln2High + 0.5);
    const double r = (x - k * Ln2High) - k * Ln2Low;
    double sum = 0;
    for (int n = 14; n >= 1; --n)
        sum = (sum + inverseFactorial(n)) * r;
    return std::ldexp(1 + sum, int(k));
}

} // namespace

namespace exact {

double sin(double radians)
{
    int quadrant = 0;
    const double r = reduce(radians, quadrant);
    return sinFromQuadrant(quadrant, r);
}

double cos(double radians)
{
    int quadrant = 0;
    const double r = reduce(radians, quadrant);
    return sinFromQuadrant((quadrant + 1) % 4, r);
}

double atan2(double y, double x)
{
    if (x == 0 && y == 0)
        return 0;
    if (std::abs(y) <= std::abs(x)) {
        const double a = arcTangent(y / x);
        return x > 0 ? a : (y >= 0 ? a + Pi : a - Pi);
    }
    return (y > 0 ? Pi / 2 : -Pi / 2) - arcTangent(x / y);
}

double pow(double base, double exponent) { return base > 0 ? naturalExp(exponent * naturalLog(base)) : 0.0; }

QPointF onCircle(double degrees)
{
    const double radians = degrees * Pi / 180;
    return {cos(radians), sin(radians)};
}

double degrees(QPointF v) { return atan2(v.y(), v.x()) * 180 / Pi; }

QTransform rotation(double degrees)
{
    const QPointF c = onCircle(degrees);
    return {c.x(), c.y(), -c.y(), c.x(), 0, 0};
}

} // namespace exact
