#pragma once
// Outlines and small ornaments both picture tools draw: circles, tablets with concave corners,
// the upper side of a slanted line, and the domed head of a rivet.

#include "PaintBasics.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

inline QPainterPath circle(QPointF c, double r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Rectangle with concave quarter-circle corners of radius c, as on a cut tablet.
inline QPainterPath notchedRect(QRectF r, double c)
{
    QPainterPath p;
    p.moveTo(r.left() + c, r.top());
    p.lineTo(r.right() - c, r.top());
    p.arcTo(QRectF(r.right() - c, r.top() - c, 2 * c, 2 * c), 180, 90);
    p.lineTo(r.right(), r.bottom() - c);
    p.arcTo(QRectF(r.right() - c, r.bottom() - c, 2 * c, 2 * c), 90, 90);
    p.lineTo(r.left() + c, r.bottom());
    p.arcTo(QRectF(r.left() - c, r.bottom() - c, 2 * c, 2 * c), 0, 90);
    p.lineTo(r.left(), r.top() + c);
    p.arcTo(QRectF(r.left() - c, r.top() - c, 2 * c, 2 * c), 270, 90);
    p.closeSubpath();
    return p;
}

// The unit normal of direction d that points up the picture (towards smaller y).
inline QPointF upperNormal(QPointF d)
{
    const double len = std::hypot(d.x(), d.y());
    QPointF n(d.y() / len, -d.x() / len);
    return n.y() > 0 ? -n : n;
}

// A rivet's domed head lit from above-left, ringed in black of the given alpha.
inline void rivetHead(QPainter& p, QPointF c, double r, const Metal& m, double rimAlpha)
{
    QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.45));
    g.setColorAt(0.0, m.hi);
    g.setColorAt(0.55, m.mid);
    g.setColorAt(1.0, m.lo);
    p.setPen(QPen(withAlpha(kBlack, rimAlpha), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}
