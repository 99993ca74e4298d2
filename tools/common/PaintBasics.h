#pragma once
// Small pieces both picture tools paint with: colour mixing and scaling, the metal palette type
// and its gradient, a fixed hash noise and the speckled overlays made from it, so that the
// pictures come out the same on every run.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <cstdint>

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

inline QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The colour with its red, green and blue times f, each kept within 0 .. 1; alpha stays.
inline QColor scaled(const QColor& c, double f)
{
    auto ch = [f](double v) { return float(std::clamp(v * f, 0.0, 1.0)); };
    return QColor::fromRgbF(ch(c.redF()), ch(c.greenF()), ch(c.blueF()), float(c.alphaF()));
}

// The colour with alpha a, kept within 0 .. 1.
inline QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// A metal's highlight, body and shadow colours.
struct Metal {
    QColor hi, mid, lo;
};

// Where the bands of polished metal lie along its gradient, and how far their colours blend:
// the highlight at 0, a light band, the body at 0.45, the shadow, a reflected glint, and at 1 an
// edge between body and highlight.
struct MetalStops {
    double band, bandMix;
    double shadow;
    double glint, glintMix;
    double edgeMix;
};

inline QLinearGradient metalGradient(QPointF from, QPointF to, const Metal& m, const MetalStops& s)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, m.hi);
    g.setColorAt(s.band, mix(m.hi, m.mid, s.bandMix));
    g.setColorAt(0.45, m.mid);
    g.setColorAt(s.shadow, m.lo);
    g.setColorAt(s.glint, mix(m.lo, m.mid, s.glintMix));
    g.setColorAt(1.0, mix(m.mid, m.hi, s.edgeMix));
    return g;
}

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

// A translucent overlay of w x h pixels: where valueAt(x, y) is above 0 a white speck, below 0 a
// black one, as opaque as the value's size times strength allows.
template <class ValueAt> QImage speckOverlay(int w, int h, double strength, ValueAt valueAt)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double v = valueAt(x, y);
            const int alpha = int(std::min(1.0, std::abs(v) * strength) * 255);
            const int shade = v > 0 ? 255 : 0;
            row[x] = qPremultiply(qRgba(shade, shade, shade, alpha));
        }
    }
    return img;
}
