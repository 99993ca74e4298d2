#pragma once
// Small pieces both picture tools paint with: colour mixing, the metal palette type and a
// fixed hash noise, so that the pictures come out the same on every run.

#include <QColor>

#include <cstdint>

inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// A metal's highlight, body and shadow colours.
struct Metal {
    QColor hi, mid, lo;
};

inline std::uint32_t hash2(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A fixed pseudo-random value in 0 .. 1 for a lattice point.
inline double noise01(int x, int y, std::uint32_t seed)
{
    return double(hash2(x, y, seed) & 0xffff) / 65535.0;
}
