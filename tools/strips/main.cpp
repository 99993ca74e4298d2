// Draws the picture strips of the button control.
//
// A strip is one picture of four bands of equal height stacked from the top:
// normal look, hover look, pressed look, shape mask. In the mask band pure
// black marks where the button reacts to the pointer, pure white where the
// button is cut out, and any other colour (the red ring of the GO ball) where
// the button is shown but does not react. The visible bands are filled white
// wherever the mask is white, so nothing hidden is left in them.
//
// Every band is painted at four times its size with anti-aliasing and reduced
// by a box filter; the mask is taken from the same outlines, one test per pixel
// centre, so it stays strictly two-coloured (three for the GO ball). Edge
// pixels inside the outline are made opaque over the strip's dark rim colour.
//
// Usage: vornet_draw_strips OUTPUT_FOLDER

#include "PaintBasics.h"
#include "PaintShapes.h"
#include "ToolStart.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace {

// The three visible bands, in the order renderStrip paints them from the top; every painter
// branches on this to change colours, light direction and a small down-right shift when pressed.
enum class Look { Normal, Hover, Pressed };

// Each visible band is painted into an image kSuper times wider and taller, so every output pixel
// averages kSuper × kSuper = 16 samples.
constexpr int kSuper = 4; // supersampling factor of the visible bands

// Black marks a pixel whose centre lies inside one of the strip's shape paths.
const QRgb kMaskInside = qRgb(0, 0, 0);
// White is both the mask's cut-out colour and the fill of cut-out pixels in the visible bands;
// renderStrip keeps it out of every other visible pixel.
const QRgb kMaskOutside = qRgb(255, 255, 255);
// Red marks pixels in a deaf path but in no shape path; only strips with deaf paths may hold it,
// as maskIsClean checks.
const QRgb kMaskDeaf = qRgb(255, 0, 0);

// ---------------------------------------------------------------- colours

// A colour as the look shows it: brighter on hover, darker when pressed.
QColor lit(const QColor& c, Look look, double hover = 1.22, double pressed = 0.7)
{
    // Normal falls to the default and comes back unchanged. Hover scales by the hover factor and
    // then moves 6% toward white. Callers pass their own factors; the arrow disc's light blue, for
    // example, uses 1.15 and 0.7.
    switch (look) {
    case Look::Hover:
        return mix(scaled(c, hover), kWhite, 0.06);
    case Look::Pressed:
        return scaled(c, pressed);
    default:
        return c;
    }
}

// Three-tone metals as hi, mid and lo colours; they feed metalGradient and are adjusted per look
// by the Metal overload of lit.
const Metal kGold{QColor(255, 240, 178), QColor(214, 163, 62), QColor(104, 66, 14)};
const Metal kSilver{QColor(244, 247, 252), QColor(158, 167, 182), QColor(58, 64, 78)};
const Metal kBronze{QColor(242, 204, 152), QColor(170, 108, 50), QColor(74, 38, 12)};

// Each tone gets its own factor. On hover the highlight moves 35% toward white while mid and lo
// brighten by 1.18 and 1.25. Pressed darkens lo the most (0.7).
Metal lit(const Metal& m, Look look)
{
    switch (look) {
    case Look::Hover:
        return {mix(m.hi, kWhite, 0.35), scaled(m.mid, 1.18), scaled(m.lo, 1.25)};
    case Look::Pressed:
        return {scaled(m.hi, 0.78), scaled(m.mid, 0.74), scaled(m.lo, 0.7)};
    default:
        return m;
    }
}

// Polished metal seen from above-left: light top edge, bright band, dark lower
// half, a reflected glint at the bottom. Sunken metal turns it upside down.
QLinearGradient metalGradient(QPointF from, QPointF to, const Metal& m, bool sunken)
{
    // One set of stops serves every plate, disc and ornament gradient. For the sunken look,
    // swapping from and to reverses the gradient along the same line, so the light edge ends up at
    // the bottom.
    static constexpr MetalStops stops{0.22, 0.45, 0.72, 0.9, 0.7, 0.3};
    return sunken ? metalGradient(to, from, m, stops) : metalGradient(from, to, m, stops);
}

// ------------------------------------------------------------- texture

// Mottled stone: two octaves of fixed value noise, as a translucent overlay
// the size of the band (light and dark specks on a neutral base).
QImage stoneTexture(int w, int h, std::uint32_t seed)
{
    // The lambda gives speckOverlay one value per pixel, at opacity 0.55. The coarse octave
    // interpolates a 5-pixel lattice: at x = 7, fx = 1.4, so ix = 1 and tx = 0.4, and the row
    // value is 0.6 of lattice point 1 plus 0.4 of point 2. The fine octave samples every pixel
    // with seed + 17, a different seed from the coarse one. The weights 0.65 and 0.35 sum to 1
    // before the 0.5 offset.
    return speckOverlay(w, h, 0.55, [seed](int x, int y) {
        // coarse octave: bilinear over a 5-pixel lattice
        const double fx = x / 5.0, fy = y / 5.0;
        const int ix = int(fx), iy = int(fy);
        const double tx = fx - ix, ty = fy - iy;
        const double a = noise01(ix, iy, seed), b = noise01(ix + 1, iy, seed);
        const double c = noise01(ix, iy + 1, seed), d = noise01(ix + 1, iy + 1, seed);
        const double coarse = (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
        const double fine = noise01(x, y, seed + 17);
        return 0.65 * coarse + 0.35 * fine - 0.5; // about -0.5 .. 0.5
    });
}

// -------------------------------------------------------------- shapes

enum class Ends { Pointed, Chamfered, Rounded, Notched };

// Outline of a plate in rect r; d is the depth of the pointed ends or the size
// of the corners. inset shrinks the outline evenly (frame, groove, field).
QPainterPath platePath(QRectF r, Ends ends, double d, double inset = 0)
{
    // All four outline kinds are built from the inset rectangle, so a plate's frame, groove, field
    // and engraving are nested copies of one outline.
    r.adjust(inset, inset, -inset, -inset);
    QPainterPath p;
    const double cy = r.center().y();
    switch (ends) {
    case Ends::Pointed: {
        // Pointed: the end depth shrinks by 0.35 per unit of inset; for example, depth 9 at the
        // field inset 3.2 gives 9 − 1.12 = 7.88. The 0.5 floor keeps a point on deep insets.
        const double dd = std::max(0.5, d - inset * 0.35);
        p.moveTo(r.left(), cy);
        p.lineTo(r.left() + dd, r.top());
        p.lineTo(r.right() - dd, r.top());
        p.lineTo(r.right(), cy);
        p.lineTo(r.right() - dd, r.bottom());
        p.lineTo(r.left() + dd, r.bottom());
        p.closeSubpath();
        break;
    }
    case Ends::Chamfered: {
        // Chamfered: a corner of 6 at inset 3.0 becomes 6 − 1.242 = 4.758; the floor of 0.5 stops
        // the corner from collapsing or turning negative.
        const double c = std::max(0.5, d - inset * 0.414);
        p.moveTo(r.left() + c, r.top());
        p.lineTo(r.right() - c, r.top());
        p.lineTo(r.right(), r.top() + c);
        p.lineTo(r.right(), r.bottom() - c);
        p.lineTo(r.right() - c, r.bottom());
        p.lineTo(r.left() + c, r.bottom());
        p.lineTo(r.left(), r.bottom() - c);
        p.lineTo(r.left(), r.top() + c);
        p.closeSubpath();
        break;
    }
    case Ends::Rounded: {
        // Rounded: the radius drops by the full inset, which keeps the inner rounded rectangle
        // concentric with the outer one; depth 9 at inset 3.0 gives radius 6.
        const double c = std::max(0.5, d - inset);
        p.addRoundedRect(r, c, c);
        break;
    }
    // Notched: unlike the other kinds, the corner size grows with the inset (0.3 per unit), and
    // notchedRect builds the shape.
    case Ends::Notched:
        // concave quarter circles in the corners, as on a cut stone tablet
        p = notchedRect(r, d + inset * 0.3);
        break;
    }
    return p;
}

// ----------------------------------------------------------- ornaments

void rivet(QPainter& p, QPointF c, double r, const Metal& m, Look look)
{
    // Rivets take the unlit metal and apply the look here, so callers pass st.metal or kGold as
    // is.
    rivetHead(p, c, r, lit(m, look), 0.6);
}

// A cut gem in a small gold setting; on hover it shines.
void gem(QPainter& p, QPointF c, double s, const QColor& colour, Look look)
{
    // The hover halo is drawn first, so the setting and stone cover its middle and it shows only
    // around them, out to 2.6 times the gem size.
    if (look == Look::Hover) {
        QRadialGradient halo(c, s * 2.6);
        halo.setColorAt(0.0, withAlpha(mix(colour, kWhite, 0.5), 0.75));
        halo.setColorAt(1.0, withAlpha(colour, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, s * 2.6, s * 2.6);
    }
    // A diamond with its four points s from the centre, used for the setting and for the stone.
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - s);
    diamond.lineTo(c.x() + s, c.y());
    diamond.lineTo(c.x(), c.y() + s);
    diamond.lineTo(c.x() - s, c.y());
    diamond.closeSubpath();
    const Metal gold = lit(kGold, look);
    // The setting is stroked dark and 1.3 wide, then light and 0.5 wide on the same line. The
    // stone, filled afterwards, covers the inner half of both strokes, so only their outer halves
    // show as a thin two-tone rim.
    p.setPen(QPen(gold.lo, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(diamond);
    p.setPen(QPen(gold.hi, 0.5));
    p.drawPath(diamond);

    // The stone uses stronger hover and pressed factors (1.45, 0.65) than lit's defaults.
    const QColor base = lit(colour, look, 1.45, 0.65);
    QLinearGradient g(c - QPointF(s, s), c + QPointF(s, s));
    g.setColorAt(0.0, mix(base, kWhite, 0.55));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, scaled(base, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(diamond);
    // facets
    p.setPen(QPen(withAlpha(kWhite, 0.35), 0.35));
    p.drawLine(QPointF(c.x(), c.y() - s), QPointF(c.x(), c.y() + s));
    p.drawLine(QPointF(c.x() - s, c.y()), QPointF(c.x() + s, c.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kWhite, look == Look::Pressed ? 0.35 : 0.85));
    p.drawEllipse(c + QPointF(-s * 0.3, -s * 0.35), s * 0.22, s * 0.22);
}

// A small scroll curl, drawn at the end of a plate's field; dir is +1 for a
// curl opening to the right, -1 for its mirror.
void curl(QPainter& p, QPointF at, double size, int dir, const QColor& colour)
{
    // The upper arm starts size above the point and hooks back in toward the middle. c2 mirrors
    // its first curve below and stops at the hook's tip without curling in.
    QPainterPath c;
    c.moveTo(at.x(), at.y() - size);
    c.cubicTo(at.x() + dir * size * 1.2, at.y() - size, at.x() + dir * size * 1.2, at.y() + size * 0.2,
              at.x() + dir * size * 0.45, at.y() + size * 0.25);
    c.cubicTo(at.x(), at.y() + size * 0.3, at.x() + dir * size * 0.05, at.y() - size * 0.35,
              at.x() + dir * size * 0.45, at.y() - size * 0.3);
    QPainterPath c2;
    c2.moveTo(at.x(), at.y() + size);
    c2.cubicTo(at.x() + dir * size * 1.2, at.y() + size, at.x() + dir * size * 1.2, at.y() - size * 0.2,
               at.x() + dir * size * 0.45, at.y() - size * 0.25);
    p.setBrush(Qt::NoBrush);
    // Each arm is drawn twice: a wider translucent black stroke offset by (0.4, 0.5) as a shadow,
    // then the coloured stroke on top.
    p.setPen(QPen(withAlpha(kBlack, 0.55), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(c.translated(0.4, 0.5));
    p.drawPath(c2.translated(0.4, 0.5));
    p.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(c);
    p.drawPath(c2);
}

// ------------------------------------------------------------- plates

enum class Ornament { Rivets, Gems, Curls, None };

// The fields are listed in aggregate-initialisation order, which the plate presets and the plaque
// rely on; presets that stop before hoverLift get 1.35.
struct PlateStyle {
    Ends ends;
    // For Pointed ends this also moves the ornaments inward by 0.75 of the depth.
    double depth; // end depth or corner size
    // This is the inset of the field from the outer outline; the groove, lip and engraving insets
    // are derived from it.
    double frame; // width of the metal frame
    Metal metal;
    QColor fieldTop, fieldBottom;
    QColor glow; // hover light in the field
    Ornament ornament;
    QColor gemColour;
    // When set, the field gets a stoneTexture overlay made from seed.
    bool stone;
    std::uint32_t seed;
    // Colour of the outermost outline band; plate strips also use it as the strip's rim colour.
    QColor rim;
    // Acts through (hoverLift − 1) / 0.35, so the default 1.35 gives full strength 1 and the
    // plaque's 1.12 gives about 0.34.
    double hoverLift = 1.35; // how much the field brightens under the pointer
};

QRectF plateRect(int w, int h)
{
    // Leaves a 0.6 margin on every side of the band; for a 148 × 40 band the outline spans x
    // 0.6..147.4 and y 0.6..39.4.
    return QRectF(0.6, 0.6, w - 1.2, h - 1.2);
}

void paintPlate(QPainter& p, const QRectF& r, const PlateStyle& st, Look look)
{
    // Recovers the band size from the outline rectangle: 147.4 and 39.4 round up to 148 and 40,
    // the size of the stone texture drawn below.
    const int w = int(std::ceil(r.right())), h = int(std::ceil(r.bottom()));
    const bool sunken = look == Look::Pressed;
    const Metal m = lit(st.metal, look);
    // The plate is built as nested fills, each a smaller inset of the same outline that covers the
    // inside of the one before. For frame 3.2, the rim shows from 0 to 0.7, the metal from 0.7 to
    // 2.4, the groove from 2.4 to 3.2, and the field inside that.
    const QPainterPath outer = platePath(r, st.ends, st.depth);

    // rim and frame
    p.setPen(Qt::NoPen);
    p.fillPath(outer, st.rim);
    const QPainterPath frame = platePath(r, st.ends, st.depth, 0.7);
    p.fillPath(frame, metalGradient(QPointF(0, r.top()), QPointF(0, r.bottom()), m, sunken));

    // bevel light on the frame's outer lip
    {
        QLinearGradient edge(0, r.top(), 0, r.bottom());
        edge.setColorAt(0.0, withAlpha(kWhite, sunken ? 0.15 : 0.75));
        edge.setColorAt(0.45, withAlpha(kWhite, 0.0));
        edge.setColorAt(0.6, withAlpha(kBlack, 0.0));
        edge.setColorAt(1.0, withAlpha(kBlack, sunken ? 0.15 : 0.5));
        // Bevel light stroked just inside the metal's outer edge: white fading out by 45% of the
        // height, black from 60% downward, both weaker when pressed.
        p.strokePath(platePath(r, st.ends, st.depth, 1.3), QPen(QBrush(edge), 0.9));
    }

    // groove between frame and field
    p.fillPath(platePath(r, st.ends, st.depth, st.frame - 0.8), scaled(m.lo, 0.55));
    {
        QLinearGradient lip(0, r.top(), 0, r.bottom());
        lip.setColorAt(0.0, withAlpha(kBlack, 0.6));
        lip.setColorAt(1.0, withAlpha(m.hi, sunken ? 0.2 : 0.7));
        // A thin stroke inside the groove, dark at the top and picking up the metal's highlight at
        // the bottom.
        p.strokePath(platePath(r, st.ends, st.depth, st.frame - 0.5), QPen(QBrush(lip), 0.6));
    }

    // field
    const QPainterPath field = platePath(r, st.ends, st.depth, st.frame);
    const QRectF fr = field.boundingRect();
    QColor top = st.fieldTop, bottom = st.fieldBottom;
    // Hover scales the field colours by hoverLift and mixes in the glow colour, the bottom half as
    // much as the top; with the default lift the top takes 15% of the glow. Pressed darkens the
    // top more than the bottom.
    if (look == Look::Hover) {
        top = mix(scaled(top, st.hoverLift), st.glow, 0.15 * (st.hoverLift - 1) / 0.35);
        bottom = mix(scaled(bottom, st.hoverLift), st.glow, 0.08 * (st.hoverLift - 1) / 0.35);
    } else if (sunken) {
        top = scaled(top, 0.62);
        bottom = scaled(bottom, 0.75);
    }
    QLinearGradient fg(0, fr.top(), 0, fr.bottom());
    fg.setColorAt(0.0, top);
    // The middle stop is already 70% of the way to the bottom colour at 55% of the height, so the
    // field darkens quickly below its upper half.
    fg.setColorAt(0.55, mix(top, bottom, 0.7));
    fg.setColorAt(1.0, bottom);
    p.fillPath(field, fg);

    // Everything up to restore is clipped to the field: stone, glow, gloss or inner shadow, and
    // the engraved line.
    p.save();
    p.setClipPath(field);
    if (st.stone) {
        p.setOpacity(sunken ? 0.5 : 0.7);
        // The texture is made at band size from the origin and the clip leaves only the field;
        // each look rebuilds it from the same seed.
        p.drawImage(QRectF(0, 0, w, h), stoneTexture(w, h, st.seed));
        p.setOpacity(1.0);
    }
    if (look == Look::Hover) {
        // A round glow with radius 0.55 of the field width, flattened into an ellipse by squash.
        // Squash scales y about the field centre by height / width × 1.6; for a 132 × 32 field
        // that is about 0.39.
        QRadialGradient glow(fr.center(), fr.width() * 0.55);
        const double strength = (st.hoverLift - 1) / 0.35;
        glow.setColorAt(0.0, withAlpha(st.glow, 0.34 * strength));
        glow.setColorAt(0.6, withAlpha(st.glow, 0.12 * strength));
        glow.setColorAt(1.0, withAlpha(st.glow, 0.0));
        QTransform squash;
        squash.translate(fr.center().x(), fr.center().y());
        squash.scale(1.0, fr.height() / fr.width() * 1.6);
        squash.translate(-fr.center().x(), -fr.center().y());
        p.setTransform(squash, true);
        // In squashed coordinates this rectangle is as wide as the field and twice that high
        // around the centre. After squashing, that height becomes 3.2 field heights, which covers
        // the whole field.
        p.fillRect(QRectF(fr.left(), fr.center().y() - fr.width(), fr.width(), 2 * fr.width()), glow);
        // Multiplying by the inverse undoes squash, so the gloss and engraving below are drawn
        // unscaled.
        p.setTransform(squash.inverted(), true);
    }
    if (!sunken) {
        // gloss over the upper half of the field
        QLinearGradient gloss(0, fr.top(), 0, fr.center().y());
        gloss.setColorAt(0.0, withAlpha(kWhite, look == Look::Hover ? 0.26 : 0.18));
        gloss.setColorAt(1.0, withAlpha(kWhite, 0.02));
        // The gloss covers the upper 48% of the field and fades from the top toward the centre.
        p.fillRect(QRectF(fr.left(), fr.top(), fr.width(), fr.height() * 0.48), gloss);
        // light caught at the lower lip
        p.setPen(QPen(withAlpha(mix(st.glow, kWhite, 0.4), 0.22), 1.0));
        p.drawLine(QPointF(fr.left(), fr.bottom() - 0.8), QPointF(fr.right(), fr.bottom() - 0.8));
    } else {
        // inner shadow cast by the frame onto the sunken field
        p.strokePath(field.translated(1.3, 1.5), QPen(withAlpha(kBlack, 0.6), 3.2));
        p.strokePath(field.translated(0.6, 0.7), QPen(withAlpha(kBlack, 0.5), 1.4));
    }
    // engraved line following the frame
    const QPainterPath engraved = platePath(r, st.ends, st.depth, st.frame + 2.2);
    // The engraving sits 2.2 inside the field edge: a dark stroke shifted half a pixel down-right,
    // under a metal-coloured stroke.
    p.strokePath(engraved.translated(0.5, 0.5), QPen(withAlpha(kBlack, 0.45), 0.7));
    p.strokePath(engraved, QPen(withAlpha(m.mid, 0.55), 0.6));
    p.restore();

    // ornaments at both ends of the field
    const QPointF shift = sunken ? QPointF(0.5, 0.5) : QPointF(0, 0);
    const double cy = r.center().y();
    // Ornament centres sit frame + 5.2 in from each end, plus 0.75 of the depth for pointed ends.
    // The wide plate gives 3.2 + 5.2 + 6.75 = 15.15, so its centres are at x 15.75 and 132.25, y
    // 20.
    double inner = st.frame + 5.2;
    if (st.ends == Ends::Pointed)
        inner += st.depth * 0.75;
    const QPointF left(r.left() + inner, cy), right(r.right() - inner, cy);
    switch (st.ornament) {
    // Rivets: at each end, a gem between two rivets placed 5.5 above and below it.
    case Ornament::Rivets:
        for (QPointF c : {left, right}) {
            rivet(p, c + shift + QPointF(0, -5.5), 1.5, st.metal, look);
            rivet(p, c + shift + QPointF(0, 5.5), 1.5, st.metal, look);
            gem(p, c + shift, 2.4, st.gemColour, look);
        }
        break;
    case Ornament::Gems:
        gem(p, left + shift, 3.6, st.gemColour, look);
        gem(p, right + shift, 3.6, st.gemColour, look);
        break;
    // Curls: each curl opens toward the plate's middle, sits 2.5 inward from the ornament point,
    // and has a small gem 2.2 outward from that point.
    case Ornament::Curls: {
        const QColor c = lit(st.metal.mid, look, 1.3, 0.75);
        curl(p, left + shift + QPointF(2.5, 0), 5.5, 1, c);
        curl(p, right + shift - QPointF(2.5, 0), 5.5, -1, c);
        gem(p, left + shift - QPointF(2.2, 0), 2.3, st.gemColour, look);
        gem(p, right + shift + QPointF(2.2, 0), 2.3, st.gemColour, look);
        break;
    }
    case Ornament::None:
        break;
    }

    // small studs on the frame at mid-height of the long sides
    if (st.ends != Ends::Pointed) {
        rivet(p, QPointF(r.center().x(), r.top() + st.frame * 0.5), 1.1, st.metal, look);
        rivet(p, QPointF(r.center().x(), r.bottom() - st.frame * 0.5), 1.1, st.metal, look);
    }
}

// -------------------------------------------------------------- discs

// A round button face of radius R at c: dark rim, bevelled metal ring, face.
// Returns the radius of the face.
double discBase(QPainter& p, QPointF c, double R, const Metal& ring, const QColor& rim, Look look)
{
    // Layers from the outside in: the rim colour at full radius, the metal ring 0.8 inside, and a
    // dark disc 0.45 larger than the face, which leaves a dark line once the caller paints the
    // face over it.
    const bool sunken = look == Look::Pressed;
    const Metal m = lit(ring, look);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, R, R);
    p.setBrush(metalGradient(c - QPointF(R * 0.7, R * 0.7), c + QPointF(R * 0.7, R * 0.7), m, sunken));
    p.drawEllipse(c, R - 0.8, R - 0.8);
    // The face radius is R − 2.6; for the 12.3 discs that is 9.7.
    const double face = R - 2.6;
    p.setBrush(scaled(m.lo, 0.5));
    p.drawEllipse(c, face + 0.45, face + 0.45);
    return face;
}

// Both small discs fill a 25 × 25 band with centre 12.5 and radius 12.3, leaving 0.2 to the edge;
// the strip's mask uses the same circle.
void paintArrowDisc(QPainter& p, Look look)
{
    const QPointF c(12.5, 12.5);
    const double R = 12.3;
    const bool sunken = look == Look::Pressed;
    const Metal ring{QColor(200, 226, 255), QColor(86, 140, 214), QColor(18, 44, 102)};
    const double face = discBase(p, c, R, ring, QColor(6, 16, 44), look);

    // blue face, lit from the upper left
    const QColor light = lit(QColor(120, 186, 255), look, 1.15, 0.7);
    const QColor mid = lit(QColor(36, 100, 206), look, 1.2, 0.65);
    const QColor dark = lit(QColor(10, 38, 110), look, 1.3, 0.65);
    // The gradient's focal point sits up-left of centre, or down-right when pressed, so the
    // brightest spot moves with the look.
    QRadialGradient g(c, face, sunken ? c + QPointF(2.5, 3.5) : c - QPointF(3.0, 4.0));
    g.setColorAt(0.0, light);
    g.setColorAt(0.5, mid);
    g.setColorAt(1.0, dark);
    p.setBrush(g);
    p.drawEllipse(c, face, face);

    p.save();
    p.setClipPath(circle(c, face));
    // Unpressed faces get a gloss ellipse over the upper half; pressed faces get an inner shadow
    // stroked from a circle shifted down-right.
    if (!sunken) {
        QLinearGradient gloss(0, c.y() - face, 0, c.y());
        gloss.setColorAt(0.0, withAlpha(kWhite, look == Look::Hover ? 0.65 : 0.5));
        gloss.setColorAt(1.0, withAlpha(kWhite, 0.0));
        p.setBrush(gloss);
        p.drawEllipse(QRectF(c.x() - face * 0.78, c.y() - face * 0.95, face * 1.56, face * 0.95));
    } else {
        p.strokePath(circle(c + QPointF(1.0, 1.2), face), QPen(withAlpha(kBlack, 0.55), 2.4));
    }
    p.restore();

    // arrow pointing right: white, red under the pointer and when pressed
    const QPointF o = sunken ? QPointF(0.6, 0.6) : QPointF(0, 0);
    // The shaft is 3.8 high and centred on y 12.5; the head runs from y 6.6 to 18.4 with its tip
    // at x 19.6. The arrow moves 0.6 down-right when pressed, and its shadow sits a further 0.7,
    // 0.9 off.
    QPainterPath arrow;
    arrow.moveTo(5.6, 10.6);
    arrow.lineTo(12.4, 10.6);
    arrow.lineTo(12.4, 6.6);
    arrow.lineTo(19.6, 12.5);
    arrow.lineTo(12.4, 18.4);
    arrow.lineTo(12.4, 14.4);
    arrow.lineTo(5.6, 14.4);
    arrow.closeSubpath();
    arrow.translate(o);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(0, 8, 30), 0.6));
    p.drawPath(arrow.translated(0.7, 0.9));
    QLinearGradient ag(0, 6.6 + o.y(), 0, 18.4 + o.y());
    // Only the normal look is white; hover and pressed share the red gradient, with pressed scaled
    // by 0.78.
    if (look == Look::Normal) {
        ag.setColorAt(0.0, QColor(254, 254, 254));
        ag.setColorAt(1.0, QColor(196, 210, 232));
    } else {
        const double f = sunken ? 0.78 : 1.0;
        ag.setColorAt(0.0, scaled(QColor(255, 120, 96), f));
        ag.setColorAt(0.5, scaled(QColor(236, 34, 20), f));
        ag.setColorAt(1.0, scaled(QColor(150, 10, 4), f));
    }
    p.setPen(QPen(look == Look::Normal ? QColor(20, 44, 96) : QColor(70, 0, 0), 0.7));
    p.setBrush(ag);
    p.drawPath(arrow);
    // A thin light line along the top of the shaft, on hover only.
    if (look == Look::Hover) {
        p.setPen(QPen(withAlpha(QColor(255, 220, 200), 0.8), 0.5));
        p.drawLine(QPointF(6.2, 11.2), QPointF(12.4, 11.2));
    }
}

void paintCrossDisc(QPainter& p, Look look)
{
    const QPointF c(12.5, 12.5);
    const double R = 12.3;
    const bool sunken = look == Look::Pressed;
    // Same disc layout as the arrow, with a gold ring and a red face.
    const double face = discBase(p, c, R, kGold, QColor(40, 14, 4), look);

    const QColor light = lit(QColor(214, 74, 48), look, 1.25, 0.65);
    const QColor mid = lit(QColor(132, 20, 10), look, 1.3, 0.65);
    const QColor dark = lit(QColor(52, 4, 2), look, 1.4, 0.7);
    QRadialGradient g(c, face, sunken ? c + QPointF(2.5, 3.5) : c - QPointF(3.0, 4.0));
    g.setColorAt(0.0, light);
    g.setColorAt(0.55, mid);
    g.setColorAt(1.0, dark);
    p.setBrush(g);
    p.drawEllipse(c, face, face);

    p.save();
    p.setClipPath(circle(c, face));
    // Hover adds a warm glow over the face before the gloss.
    if (look == Look::Hover) {
        QRadialGradient glow(c, face);
        glow.setColorAt(0.0, withAlpha(QColor(255, 200, 120), 0.55));
        glow.setColorAt(1.0, withAlpha(QColor(255, 120, 40), 0.0));
        p.setBrush(glow);
        p.drawEllipse(c, face, face);
    }
    if (!sunken) {
        QLinearGradient gloss(0, c.y() - face, 0, c.y());
        gloss.setColorAt(0.0, withAlpha(kWhite, 0.42));
        gloss.setColorAt(1.0, withAlpha(kWhite, 0.0));
        p.setBrush(gloss);
        p.drawEllipse(QRectF(c.x() - face * 0.78, c.y() - face * 0.95, face * 1.56, face * 0.95));
    } else {
        p.strokePath(circle(c + QPointF(1.0, 1.2), face), QPen(withAlpha(kBlack, 0.6), 2.4));
    }
    p.restore();

    // the cross: two silver bars
    const QPointF o = c + (sunken ? QPointF(0.6, 0.6) : QPointF(0, 0));
    QPainterPath bars;
    const double len = 6.0, half = 1.65;
    // Two rounded bars, 12 long and 3.3 thick, are turned ±45° about the centre and united into
    // one path. The shadow and outline therefore follow the cross as a single shape, with no seam
    // where the bars meet.
    for (double angle : {45.0, -45.0}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(-len, -half, 2 * len, 2 * half), half, half);
        QTransform t;
        t.translate(o.x(), o.y());
        t.rotate(angle);
        bars = bars.united(t.map(bar));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(20, 0, 0), 0.65));
    p.drawPath(bars.translated(0.7, 0.9));
    // The bars are plain silver normally, a warm gold-toned metal on hover and darkened silver
    // when pressed; their gradient is never inverted.
    Metal s = kSilver;
    if (look == Look::Hover)
        s = {QColor(255, 252, 236), QColor(250, 226, 170), QColor(176, 120, 60)};
    else if (sunken)
        s = lit(kSilver, Look::Pressed);
    p.setPen(QPen(QColor(36, 6, 2), 0.6));
    p.setBrush(metalGradient(o - QPointF(0, len), o + QPointF(0, len), s, false));
    p.drawPath(bars);
}

// --------------------------------------------------------------- GO ball

constexpr double kGoCentre = 21.0;
// Only this disc reacts to the pointer; the ring around it is shown but is deaf, red in the mask.
constexpr double kGoBall = 16.5; // reacting disc
// A ring edge of 20.6 around a centre of 21 leaves 0.4 to the edge of the 42 × 42 band.
constexpr double kGoRing = 20.6; // outer edge of the ring

void paintGoBall(QPainter& p, Look look)
{
    // Ring layers are a dark rim, a gold band 0.8 inside and a light circle stroked 1.5 inside.
    // The ring's gradient is never inverted, so only the ball changes its light when pressed.
    const QPointF c(kGoCentre, kGoCentre);
    const bool sunken = look == Look::Pressed;
    const Metal m = lit(kGold, look);

    // ring: dark rim, gold band, inner groove
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 4));
    p.drawEllipse(c, kGoRing, kGoRing);
    p.setBrush(metalGradient(c - QPointF(14, 14), c + QPointF(14, 14), m, false));
    p.drawEllipse(c, kGoRing - 0.8, kGoRing - 0.8);
    p.setPen(QPen(withAlpha(m.hi, 0.7), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kGoRing - 1.5, kGoRing - 1.5);
    // eight studs around the ring
    for (int i = 0; i < 8; ++i) {
        // Eight studs at 22.5° + 45°·i on radius (20.6 + 16.5) / 2 + 0.1 = 18.65, about midway
        // between the ball and the ring's edge.
        const double a = (i * 45.0 + 22.5) * std::numbers::pi / 180.0;
        const double rr = (kGoRing + kGoBall) / 2.0 + 0.1;
        rivet(p, c + QPointF(std::cos(a) * rr, std::sin(a) * rr), 1.15, kGold, look);
    }
    // A dark disc 0.5 larger than the ball separates it from the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 16, 2));
    p.drawEllipse(c, kGoBall + 0.5, kGoBall + 0.5);

    // the ball, a polished green stone
    const QColor light = lit(QColor(132, 226, 120), look, 1.15, 0.62);
    const QColor mid = lit(QColor(34, 128, 44), look, 1.3, 0.62);
    const QColor dark = lit(QColor(12, 62, 20), look, 1.35, 0.6);
    const QColor deep = lit(QColor(4, 30, 8), look, 1.4, 0.6);
    const double r = kGoBall;
    // The focal point is up-left, or down-right when pressed, as on the discs.
    QRadialGradient g(c, r, sunken ? c + QPointF(3, 5) : c - QPointF(5, 6));
    g.setColorAt(0.0, light);
    g.setColorAt(0.35, mid);
    g.setColorAt(0.78, dark);
    g.setColorAt(1.0, deep);
    p.setBrush(g);
    p.drawEllipse(c, r, r);

    p.save();
    p.setClipPath(circle(c, r));
    if (look == Look::Hover) {
        QRadialGradient glow(c, r);
        glow.setColorAt(0.0, withAlpha(QColor(190, 255, 150), 0.45));
        glow.setColorAt(0.7, withAlpha(QColor(120, 255, 90), 0.15));
        glow.setColorAt(1.0, withAlpha(QColor(120, 255, 90), 0.0));
        p.setBrush(glow);
        p.drawEllipse(c, r, r);
    }
    // Unpressed: light reflected into the lower edge, then a highlight ellipse near the top.
    // Pressed: an inner shadow and a smaller, fainter highlight set lower.
    if (!sunken) {
        // light reflected into the lower edge
        QRadialGradient refl(c + QPointF(0, r * 0.95), r * 0.8);
        refl.setColorAt(0.0, withAlpha(QColor(150, 255, 140), look == Look::Hover ? 0.55 : 0.38));
        refl.setColorAt(1.0, withAlpha(QColor(150, 255, 140), 0.0));
        p.setBrush(refl);
        p.drawEllipse(c, r, r);
        // window highlight
        QLinearGradient hl(0, c.y() - r + 1, 0, c.y() - r * 0.2);
        hl.setColorAt(0.0, withAlpha(kWhite, look == Look::Hover ? 0.8 : 0.66));
        hl.setColorAt(1.0, withAlpha(kWhite, 0.0));
        p.setBrush(hl);
        p.drawEllipse(QRectF(c.x() - r * 0.66, c.y() - r + 1.2, r * 1.32, r * 0.82));
    } else {
        p.strokePath(circle(c + QPointF(1.2, 1.5), r), QPen(withAlpha(kBlack, 0.6), 3.0));
        QLinearGradient hl(0, c.y() - r + 3, 0, c.y());
        hl.setColorAt(0.0, withAlpha(kWhite, 0.22));
        hl.setColorAt(1.0, withAlpha(kWhite, 0.0));
        p.setBrush(hl);
        p.drawEllipse(QRectF(c.x() - r * 0.5, c.y() - r + 3.2, r * 1.0, r * 0.6));
    }
    p.restore();
}

// ----------------------------------------------------------- help shield

QPainterPath shieldPath(double inset)
{
    // The shield spans x 1..29 and y 0.8..39.2 of its 30 × 40 band. Insets shrink it evenly, and
    // the top corner size k drops by 0.6 per unit of inset, down to 0.5.
    const QRectF r = QRectF(1.0, 0.8, 28.0, 38.4).adjusted(inset, inset, -inset, -inset);
    const double k = std::max(0.5, 4.5 - inset * 0.6);
    QPainterPath p;
    p.moveTo(r.left() + k, r.top());
    p.lineTo(r.right() - k, r.top());
    p.quadTo(r.right(), r.top(), r.right(), r.top() + k);
    // The sides run straight to 62% of the height; then two cubic curves meet at the point at the
    // bottom centre.
    p.lineTo(r.right(), r.top() + r.height() * 0.62);
    p.cubicTo(r.right(), r.top() + r.height() * 0.84, r.center().x() + r.width() * 0.22, r.bottom() - 2.0,
              r.center().x(), r.bottom());
    p.cubicTo(r.center().x() - r.width() * 0.22, r.bottom() - 2.0, r.left(), r.top() + r.height() * 0.84,
              r.left(), r.top() + r.height() * 0.62);
    p.lineTo(r.left(), r.top() + k);
    p.quadTo(r.left(), r.top(), r.left() + k, r.top());
    p.closeSubpath();
    return p;
}

void paintHelpShield(QPainter& p, Look look)
{
    // Layered like a plate, each shieldPath inset drawn over the last: dark rim at 0, metal at
    // 0.7, light stroke at 1.3, dark groove at 2.3, field at 2.8, engraved line at 4.6.
    const bool sunken = look == Look::Pressed;
    const Metal m = lit(kSilver, look);
    p.setPen(Qt::NoPen);
    p.fillPath(shieldPath(0), QColor(8, 14, 30));
    p.fillPath(shieldPath(0.7), metalGradient(QPointF(0, 1), QPointF(0, 39), m, sunken));
    p.strokePath(shieldPath(1.3), QPen(withAlpha(kWhite, sunken ? 0.15 : 0.6), 0.6));
    p.fillPath(shieldPath(2.3), QColor(10, 16, 30));

    const QPainterPath field = shieldPath(2.8);
    // Each look has its own fixed pair of field colours rather than scaled ones.
    QColor top = QColor(30, 58, 104), bottom = QColor(6, 14, 34);
    if (look == Look::Hover) {
        top = QColor(44, 104, 150);
        bottom = QColor(10, 40, 70);
    } else if (sunken) {
        top = QColor(14, 26, 50);
        bottom = QColor(4, 8, 20);
    }
    QLinearGradient fg(0, 3, 0, 37);
    fg.setColorAt(0.0, top);
    fg.setColorAt(1.0, bottom);
    p.fillPath(field, fg);

    p.save();
    p.setClipPath(field);
    if (look == Look::Hover) {
        QRadialGradient glow(QPointF(15, 19), 14);
        glow.setColorAt(0.0, withAlpha(QColor(120, 255, 255), 0.42));
        glow.setColorAt(1.0, withAlpha(QColor(60, 200, 255), 0.0));
        p.fillRect(QRectF(0, 0, 30, 40), glow);
    }
    if (!sunken) {
        QLinearGradient gloss(0, 3, 0, 18);
        gloss.setColorAt(0.0, withAlpha(kWhite, 0.22));
        gloss.setColorAt(1.0, withAlpha(kWhite, 0.0));
        p.fillRect(QRectF(0, 3, 30, 14), gloss);
    } else {
        p.strokePath(field.translated(1.0, 1.3), QPen(withAlpha(kBlack, 0.65), 2.6));
    }
    p.strokePath(shieldPath(4.6), QPen(withAlpha(m.mid, 0.5), 0.6));
    p.restore();
    // A rivet at the top centre; x 15 is the middle of the shield's rectangle.
    rivet(p, QPointF(15, 2.4), 1.0, kSilver, look);
}

// ------------------------------------------------------ winged ornament

constexpr int kOrnW = 193;
// 272 / 4 gives this same height of 68 for each band of the ornament strip.
constexpr int kOrnH = 68;

// One feather, a leaf shape running from root to tip; width sets how far its sides bulge.
struct Feather {
    QPointF root, tip;
    double width;
};

// Left wing feathers, from the lowest to the topmost (drawing order).
const std::array<Feather, 6> kFeathers{{
    {{64, 40}, {40, 61}, 5.6},
    {{63, 37}, {24, 54}, 6.2},
    {{62, 34}, {12, 45}, 6.6},
    {{62, 31}, {5, 33}, 6.8},
    {{62, 28}, {3, 20}, 7.0},
    {{62, 25}, {6, 7}, 6.8},
}};

// The outline bulges by width on the n side and by 0.55 to 0.75 of it on the other, so each
// feather is lopsided; at the root it is 0.7 of width across.
QPainterPath featherPath(const Feather& f)
{
    const QPointF d = f.tip - f.root;
    const QPointF n = upperNormal(d);
    QPainterPath p;
    p.moveTo(f.root + n * f.width * 0.35);
    p.cubicTo(f.root + d * 0.3 + n * f.width, f.root + d * 0.8 + n * f.width * 0.85, f.tip);
    p.cubicTo(f.root + d * 0.78 - n * f.width * 0.55, f.root + d * 0.3 - n * f.width * 0.75,
              f.root - n * f.width * 0.35);
    p.closeSubpath();
    return p;
}

// The wing's leading edge: a gold arm over the top feather ending in a curl.
QPainterPath wingArm()
{
    QPainterPath p;
    p.moveTo(66, 22);
    p.cubicTo(50, 14, 28, 6, 11, 4.2);
    p.cubicTo(6.5, 3.8, 4.4, 6.5, 6.2, 9.0);
    p.cubicTo(7.8, 11.0, 11.0, 10.2, 10.6, 8.0);
    p.cubicTo(26, 10, 46, 17, 64, 28);
    p.closeSubpath();
    return p;
}

// Reflects x to kOrnW − x, about x 96.5, the centre line of the crest, plaque, pendant, gems and
// lettering.
QPainterPath mirrored(const QPainterPath& p)
{
    QTransform t;
    t.translate(kOrnW, 0);
    t.scale(-1, 1);
    return t.map(p);
}

// Its centre is at x 55.5 + 41 = 96.5 and y 19.5 + 14.5 = 34.
const QRectF kPlaque(55.5, 19.5, 82.0, 29.0);

QPainterPath crestPath()
{
    QPainterPath p;
    p.moveTo(96.5, 1.2);
    p.cubicTo(99.5, 5.5, 105.5, 8.0, 105.5, 14.0);
    p.cubicTo(105.5, 19.0, 101.0, 21.5, 96.5, 21.5);
    p.cubicTo(92.0, 21.5, 87.5, 19.0, 87.5, 14.0);
    p.cubicTo(87.5, 8.0, 93.5, 5.5, 96.5, 1.2);
    p.closeSubpath();
    return p;
}

QPainterPath pendantPath()
{
    QPainterPath p;
    p.moveTo(84.0, 46.0);
    p.lineTo(109.0, 46.0);
    p.cubicTo(106.0, 52.0, 100.0, 55.0, 96.5, 66.6);
    p.cubicTo(93.0, 55.0, 87.0, 52.0, 84.0, 46.0);
    p.closeSubpath();
    return p;
}

// The mask parts come from the same path functions paintOrnament draws with, so the reacting area
// matches what is shown; their order does not matter to anyContains.
std::vector<QPainterPath> ornamentShape()
{
    std::vector<QPainterPath> parts;
    for (const Feather& f : kFeathers) {
        parts.push_back(featherPath(f));
        parts.push_back(mirrored(featherPath(f)));
    }
    parts.push_back(wingArm());
    parts.push_back(mirrored(wingArm()));
    parts.push_back(platePath(kPlaque, Ends::Pointed, 10));
    parts.push_back(crestPath());
    parts.push_back(pendantPath());
    return parts;
}

// Draws the left wing only: feathers from lowest to topmost, each overlapping the one before, then
// the gold arm over their roots.
void paintWing(QPainter& p, Look look)
{
    const Metal feather = lit(kSilver, look);
    const Metal gold = lit(kGold, look);
    const QColor outline(34, 22, 8);
    for (const Feather& f : kFeathers) {
        const QPainterPath path = featherPath(f);
        const QPointF d = f.tip - f.root;
        const QPointF n = upperNormal(d);
        const QPointF midp = f.root + d * 0.5;
        p.setPen(QPen(outline, 1.1));
        // The feather's gradient runs across it at its midpoint, from the n side to the other, and
        // is inverted when pressed.
        p.setBrush(metalGradient(midp + n * f.width, midp - n * f.width, feather, look == Look::Pressed));
        p.drawPath(path);
        // root of the feather darker where it tucks under the arm
        QLinearGradient shade(f.root, f.tip);
        shade.setColorAt(0.0, withAlpha(kBlack, 0.55));
        shade.setColorAt(0.45, withAlpha(kBlack, 0.0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(path);
        // quill
        QPainterPath quill;
        quill.moveTo(f.root);
        quill.quadTo(f.root + d * 0.55 + n * f.width * 0.25, f.tip);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(outline, 0.7), 0.55));
        p.drawPath(quill);
        p.setPen(QPen(withAlpha(feather.hi, 0.6), 0.35));
        p.drawPath(quill.translated(n * -0.5));
    }
    const QPainterPath arm = wingArm();
    p.setPen(QPen(outline, 1.0));
    p.setBrush(metalGradient(QPointF(30, 3), QPointF(36, 16), gold, look == Look::Pressed));
    p.drawPath(arm);
    p.setPen(QPen(withAlpha(gold.hi, 0.8), 0.45));
    p.setBrush(Qt::NoBrush);
    // A highlight line along the arm's upper edge that stops short of the curl.
    QPainterPath edge;
    edge.moveTo(62, 23.2);
    edge.cubicTo(48, 16, 28, 8, 11, 5.6);
    p.drawPath(edge);
}

void paintOrnament(QPainter& p, Look look)
{
    const bool sunken = look == Look::Pressed;
    // The right wing is the left one drawn under a mirror about x 96.5, the same reflection that
    // mirrored applies to the mask paths.
    paintWing(p, look);
    p.save();
    p.translate(kOrnW, 0);
    p.scale(-1, 1);
    paintWing(p, look);
    p.restore();

    const Metal gold = lit(kGold, look);
    const QColor outline(34, 22, 8);

    // pendant below the plaque
    p.setPen(QPen(outline, 1.0));
    p.setBrush(metalGradient(QPointF(86, 46), QPointF(104, 64), gold, sunken));
    p.drawPath(pendantPath());
    gem(p, QPointF(96.5, 55.5), 2.6, QColor(200, 20, 24), look);

    // crest above the plaque
    p.setPen(QPen(outline, 1.0));
    p.setBrush(metalGradient(QPointF(88, 2), QPointF(105, 21), gold, sunken));
    p.drawPath(crestPath());

    // plaque
    PlateStyle st{Ends::Pointed,
                  10,
                  3.2,
                  kGold,
                  QColor(112, 22, 14),
                  QColor(40, 4, 2),
                  QColor(255, 150, 70),
                  Ornament::None,
                  QColor(),
                  false,
                  0,
                  outline,
                  1.12};
    // Drawn after the crest and pendant, so the plaque covers their ends where they reach it (the
    // crest ends at y 21.5, below the plaque top at 19.5). Its style has a 3.2 frame, no ornament
    // and no stone, and a hoverLift of 1.12 for a milder hover.
    paintPlate(p, kPlaque, st, look);

    // the gem set into the crest, overlapping the plaque's frame
    gem(p, QPointF(96.5, 12.5), 4.4, QColor(210, 24, 30), look);

    // lettering
    QFont font(QStringLiteral("Liberation Serif"));
    // Bold Liberation Serif, which main loads, at 15 pixels with 1.2 pixels between letters.
    font.setBold(true);
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    // The word is built as a path at the origin, then moved so its bounding box centres on x 96.5,
    // y 34.8, just below the plaque centre; pressed adds 0.6 down-right.
    QPainterPath text;
    text.addText(0, 0, font, QStringLiteral("CLOSE"));
    const QRectF tb = text.boundingRect();
    const QPointF at(96.5 - tb.center().x(), 34.8 - tb.center().y());
    text.translate(at + (sunken ? QPointF(0.6, 0.6) : QPointF(0, 0)));

    // On hover, a warm glow is clipped to the plaque's field at inset 3.2 and squashed to 0.45 of
    // its height about the word.
    if (look == Look::Hover) {
        // warm light behind the word
        QRadialGradient glow(QPointF(96.5, 34.5), 30);
        glow.setColorAt(0.0, withAlpha(QColor(255, 150, 60), 0.5));
        glow.setColorAt(1.0, withAlpha(QColor(255, 120, 40), 0.0));
        p.save();
        p.setClipPath(platePath(kPlaque, Ends::Pointed, 10, 3.2));
        QTransform squash;
        squash.translate(96.5, 34.5);
        squash.scale(1.0, 0.45);
        squash.translate(-96.5, -34.5);
        p.setTransform(squash, true);
        p.fillRect(QRectF(60, -40, 74, 150), glow);
        p.restore();
    }
    // A shadow offset by (0.8, 1.0), then the word filled with a gradient over its own height,
    // with a darker band just below the middle.
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kBlack, 0.75));
    p.drawPath(text.translated(0.8, 1.0));
    const QRectF ttb = text.boundingRect();
    Metal lg = kGold;
    if (look == Look::Hover)
        lg = {QColor(255, 254, 240), QColor(255, 232, 140), QColor(230, 170, 60)};
    else if (sunken)
        lg = lit(kGold, Look::Pressed);
    QLinearGradient tg(0, ttb.top(), 0, ttb.bottom());
    tg.setColorAt(0.0, lg.hi);
    tg.setColorAt(0.5, lg.mid);
    tg.setColorAt(0.62, scaled(lg.mid, 0.8));
    tg.setColorAt(1.0, lg.hi);
    p.setPen(QPen(QColor(50, 20, 4), 0.5));
    p.setBrush(tg);
    p.drawPath(text);
}

// ------------------------------------------------------------- strips

struct StripDef {
    // File name inside the output folder.
    const char* file;
    int width;
    // Strip height; a quarter of it, rounded, is the band height.
    int height;
    std::vector<QPainterPath> shape; // reacting parts: black in the mask
    std::vector<QPainterPath> deaf;  // shown but not reacting: red in the mask
    QColor rim;                      // colour under partly covered edge pixels
    // Paints one visible band in band coordinates; renderStrip scales the painter by kSuper before
    // calling it.
    std::function<void(QPainter&, Look)> paint;
    // Only the GO ball sets this; the other strips are stored as 24-bit RGB.
    bool indexed = false; // stored with a 256-colour palette
};

// An empty list gives false.
bool anyContains(const std::vector<QPainterPath>& paths, QPointF pt)
{
    return std::any_of(paths.begin(), paths.end(), [pt](const QPainterPath& p) { return p.contains(pt); });
}

// For example, 100 → 25, 160 → 40, 168 → 42 and 272 → 68.
int bandHeightOf(int stripHeight)
{
    // a quarter of the strip, to the nearest whole pixel, halves to even
    return int(std::nearbyint(stripHeight / 4.0));
}

// Fills the strip white, writes the mask band, then paints and reduces the three visible bands
// above it.
QImage renderStrip(const StripDef& def)
{
    const int bh = bandHeightOf(def.height);
    QImage strip(def.width, def.height, QImage::Format_RGB32);
    strip.fill(kMaskOutside);

    // The mask is computed once and kept: it fills the bottom band and decides which pixels of
    // each visible band are painted.
    std::vector<QRgb> mask(std::size_t(def.width) * bh);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < def.width; ++x) {
            // One test at each pixel centre, with no partial coverage, keeps the mask to three
            // colours. Shape is tested before deaf, so a pixel in both is black; the GO ring's
            // circle also contains the ball, so only the pixels between the two circles turn red.
            const QPointF pt(x + 0.5, y + 0.5);
            QRgb v = kMaskOutside;
            if (anyContains(def.shape, pt))
                v = kMaskInside;
            else if (anyContains(def.deaf, pt))
                v = kMaskDeaf;
            mask[std::size_t(y) * def.width + x] = v;
            strip.setPixel(x, 3 * bh + y, v);
        }

    const Look looks[3] = {Look::Normal, Look::Hover, Look::Pressed};
    for (int band = 0; band < 3; ++band) {
        // Starts transparent, so samples the painter leaves untouched keep zero alpha and count as
        // uncovered.
        QImage big(def.width * kSuper, bh * kSuper, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::transparent);
        {
            // The painter is destroyed at the closing brace, which ends painting before the pixels
            // are read.
            QPainter p(&big);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(kSuper, kSuper);
            def.paint(p, looks[band]);
        }
        const double rr = def.rim.red(), rg = def.rim.green(), rb = def.rim.blue();
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < def.width; ++x) {
                // Cut-out pixels keep the white of the initial fill, so nothing painted outside
                // the mask survives in the strip.
                if (mask[std::size_t(y) * def.width + x] == kMaskOutside)
                    continue; // cut out: stays white
                double sr = 0, sg = 0, sb = 0, sa = 0;
                for (int j = 0; j < kSuper; ++j) {
                    // The image is premultiplied, so the red, green and blue sums are already
                    // weighted by each sample's alpha.
                    const auto* row = reinterpret_cast<const QRgb*>(big.constScanLine(y * kSuper + j));
                    for (int i = 0; i < kSuper; ++i) {
                        const QRgb px = row[x * kSuper + i];
                        sr += qRed(px);
                        sg += qGreen(px);
                        sb += qBlue(px);
                        sa += qAlpha(px);
                    }
                }
                constexpr double n = kSuper * kSuper;
                // cover is one minus the mean alpha, and the rim colour fills that share. Example:
                // 8 of 16 samples opaque white, 8 empty, rim red 36. The red sum over 16 is 127.5,
                // cover is 0.5, and 127.5 + 18 = 145.5 rounds to 146.
                const double cover = 1.0 - sa / n / 255.0;
                int r = int(std::lround(sr / n + rr * cover));
                int g = int(std::lround(sg / n + rg * cover));
                int b = int(std::lround(sb / n + rb * cover));
                // The clamps hold each channel to 0..255 after rounding.
                r = std::clamp(r, 0, 255);
                g = std::clamp(g, 0, 255);
                b = std::clamp(b, 0, 255);
                // toIndexed leaves white out of its colour counts and maps it to the fixed entry,
                // which relies on this.
                if (r == 255 && g == 255 && b == 255)
                    r = g = b = 254; // pure white belongs to the cut-out colour only
                // Band b fills rows b·bh to b·bh + bh − 1, above the mask band.
                strip.setPixel(x, band * bh + y, qRgb(r, g, b));
            }
    }
    return strip;
}

// Median-cut palette of at most 256 colours. The mask colours keep exact
// entries of their own; the visible pixels are mapped to the others.
QImage toIndexed(const QImage& strip, int maskTop)
{
    // Counts each visible colour above the mask band; white is skipped because it has a fixed
    // entry.
    std::map<QRgb, int> counts;
    for (int y = 0; y < maskTop; ++y)
        for (int x = 0; x < strip.width(); ++x) {
            // OR-ing in full alpha makes comparisons with the qRgb constants exact whatever alpha
            // byte pixel() returns.
            const QRgb v = strip.pixel(x, y) | 0xff000000u;
            if (v != (kMaskOutside | 0xff000000u))
                ++counts[v];
        }
    struct Entry {
        QRgb colour;
        int count;
    };
    using Box = std::vector<Entry>;
    // Median cut starts from one box holding every counted colour with its pixel count.
    std::vector<Box> boxes(1);
    for (auto [c, n] : counts)
        boxes[0].push_back({c, n});

    const QList<QRgb> fixed = {kMaskInside | 0xff000000u, kMaskOutside | 0xff000000u,
                               kMaskDeaf | 0xff000000u};
    // 256 − 3 = 253 boxes at most, so the palette never exceeds 256 entries.
    const int wanted = 256 - int(fixed.size());
    auto channel = [](QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); };
    // Splitting goes on until there are 253 boxes or no box of two or more colours has a nonzero
    // range in any channel.
    while (int(boxes.size()) < wanted) {
        // split the box with the widest channel range, weighted by its pixels
        int best = -1, bestChannel = 0;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].size() < 2)
                continue;
            long total = 0;
            for (auto& e : boxes[i])
                total += e.count;
            for (int k = 0; k < 3; ++k) {
                int lo = 255, hi = 0;
                for (auto& e : boxes[i]) {
                    lo = std::min(lo, channel(e.colour, k));
                    hi = std::max(hi, channel(e.colour, k));
                }
                // The score is the channel's range times the square root of the box's pixel count,
                // so a wide box with few pixels can lose to a narrower box covering many.
                const double score = double(hi - lo) * std::sqrt(double(total));
                if (score > bestScore) {
                    bestScore = score;
                    best = i;
                    bestChannel = k;
                }
            }
        }
        if (best < 0)
            break;
        Box& b = boxes[best];
        // Entries are sorted by the chosen channel, with ties broken by the full colour value, so
        // the split comes out the same on every run.
        std::sort(b.begin(), b.end(), [&](const Entry& a, const Entry& e) {
            const int ca = channel(a.colour, bestChannel), ce = channel(e.colour, bestChannel);
            return ca != ce ? ca < ce : a.colour < e.colour;
        });
        long total = 0;
        for (auto& e : b)
            total += e.count;
        // The cut falls after the first entry whose running count reaches half the box, always
        // leaving at least one entry on each side. With counts 10, 1, 1, 10 (total 22), acc is 10
        // after the first and 11 after the second, so cut is 2 and the halves are {10, 1} and {1,
        // 10}.
        long acc = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < b.size(); ++i) {
            acc += b[i].count;
            cut = i + 1;
            if (acc * 2 >= total)
                break;
        }
        // The upper part becomes a new box at the end; the lower part keeps its place.
        Box upper(b.begin() + long(cut), b.end());
        b.resize(cut);
        boxes.push_back(std::move(upper));
    }

    // The three mask colours take indices 0, 1 and 2, followed by one pixel-weighted mean per box.
    // An empty box, which occurs only when no colour was counted, adds nothing.
    QList<QRgb> palette = fixed;
    for (const Box& b : boxes) {
        if (b.empty())
            continue;
        double r = 0, g = 0, bl = 0, n = 0;
        for (auto& e : b) {
            r += qRed(e.colour) * double(e.count);
            g += qGreen(e.colour) * double(e.count);
            bl += qBlue(e.colour) * double(e.count);
            n += e.count;
        }
        palette.push_back(qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n))));
    }

    QImage out(strip.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Caches the chosen index for each colour, since a strip repeats colours many times.
    std::map<QRgb, int> nearest;
    for (int y = 0; y < strip.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb v = strip.pixel(x, y) | 0xff000000u;
            int index = -1;
            // Mask-band rows and white take their exact fixed entry; main runs maskIsClean before
            // calling this, so those colours are among the three.
            if (y >= maskTop || v == (kMaskOutside | 0xff000000u)) {
                index = int(fixed.indexOf(v));
            } else if (auto it = nearest.find(v); it != nearest.end()) {
                index = it->second;
            } else {
                long bestD = -1;
                // Visible colours search only the box means, never the fixed entries, using
                // squared differences weighted 3, 4 and 2 for red, green and blue; on a tie the
                // lower index is kept.
                for (int i = int(fixed.size()); i < palette.size(); ++i) {
                    const long dr = qRed(v) - qRed(palette[i]), dg = qGreen(v) - qGreen(palette[i]),
                               db = qBlue(v) - qBlue(palette[i]);
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestD < 0 || d < bestD) {
                        bestD = d;
                        index = i;
                    }
                }
                nearest[v] = index;
            }
            row[x] = uchar(index);
        }
    }
    return out;
}

// Every mask pixel must be one of the allowed colours; a fault here would make
// a button react or vanish in the wrong place.
bool maskIsClean(const QImage& strip, int maskTop, bool allowDeaf)
{
    // Returns false at the first pixel outside the allowed set; only the low 24 bits are compared,
    // so the alpha byte plays no part.
    for (int y = maskTop; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb v = strip.pixel(x, y) & 0xffffffu;
            const bool ok = v == (kMaskInside & 0xffffffu) || v == (kMaskOutside & 0xffffffu) ||
                            (allowDeaf && v == (kMaskDeaf & 0xffffffu));
            if (!ok)
                return false;
        }
    return true;
}

std::vector<StripDef> strips()
{
    std::vector<StripDef> out;

    // The small discs: 25 × 100 gives 25-pixel bands, and the mask circle is the one the painters
    // draw, centre 12.5 and radius 12.3.
    const QPointF dc(12.5, 12.5);
    out.push_back({"arrow.png", 25, 100, {circle(dc, 12.3)}, {}, QColor(6, 16, 44), paintArrowDisc});
    out.push_back({"cross.png", 25, 100, {circle(dc, 12.3)}, {}, QColor(40, 14, 4), paintCrossDisc});

    const QPointF gc(kGoCentre, kGoCentre);
    // The GO ball: 42 × 168 gives 42-pixel bands, with the ball as the reacting shape and the ring
    // as the deaf one; it is the only indexed strip.
    out.push_back({"go.png",
                   42,
                   168,
                   {circle(gc, kGoBall)},
                   {circle(gc, kGoRing)},
                   QColor(40, 24, 4),
                   paintGoBall,
                   true});

    // The mask outline and the painter both use plateRect of the band, so they cannot drift apart.
    // The painter captures w, bh and the style by value, so it stays valid after strips returns.
    auto plate = [&out](const char* file, int w, int h, PlateStyle st) {
        const int bh = bandHeightOf(h);
        out.push_back({file,
                       w,
                       h,
                       {platePath(plateRect(w, bh), st.ends, st.depth)},
                       {},
                       st.rim,
                       [w, bh, st](QPainter& p, Look look) { paintPlate(p, plateRect(w, bh), st, look); }});
    };

    // wide buttons: gold frame, pointed ends, deep steel-blue field
    plate("plate_wide.png", 148, 160,
          {Ends::Pointed, 9, 3.2, kGold, QColor(40, 62, 104), QColor(10, 18, 40), QColor(120, 180, 255),
           Ornament::Rivets, QColor(60, 140, 255), false, 0, QColor(36, 22, 6)});
    // preset and page buttons: steel frame, chamfered corners, dark green field
    plate("plate_preset.png", 136, 160,
          {Ends::Chamfered, 6, 3.0, kSilver, QColor(34, 78, 56), QColor(8, 28, 18), QColor(130, 255, 170),
           Ornament::Rivets, QColor(40, 200, 110), false, 0, QColor(14, 18, 22)});
    // long buttons, first kind: gold on crimson with ruby gems
    plate("plate_long1.png", 190, 160,
          {Ends::Notched, 7, 3.2, kGold, QColor(118, 26, 20), QColor(38, 4, 4), QColor(255, 140, 90),
           Ornament::Gems, QColor(220, 30, 40), false, 0, QColor(36, 16, 6)});
    // long buttons, second kind: bronze on dark violet stone with amethysts
    plate("plate_long2.png", 190, 160,
          {Ends::Rounded, 9, 3.0, kBronze, QColor(70, 50, 92), QColor(20, 12, 32), QColor(210, 160, 255),
           Ornament::Gems, QColor(170, 80, 230), true, 11, QColor(30, 14, 6)});
    // main-menu buttons: gold frame on grey-blue stone, scroll curls
    plate("plate_menu.png", 170, 160,
          {Ends::Notched, 8, 3.4, kGold, QColor(66, 72, 86), QColor(22, 24, 32), QColor(255, 206, 120),
           Ornament::Curls, QColor(40, 120, 230), true, 5, QColor(34, 22, 6)});

    // Help shield at 30 × 160 (bands of 40) and the ornament at 193 × 272 (bands of 68); each mask
    // comes from the same path functions as its painting.
    out.push_back({"help.png", 30, 160, {shieldPath(0)}, {}, QColor(8, 14, 30), paintHelpShield});
    out.push_back({"close_ornament.png", kOrnW, 272, ornamentShape(), {}, QColor(34, 22, 8), paintOrnament});
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count exits with 2; every other failure exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Must come before the QGuiApplication, which picks its platform when constructed.
    drawWithoutDisplay();
    QGuiApplication app(argc, argv);
    // The ornament's lettering needs bold Liberation Serif; without it the tool stops before
    // drawing anything.
    if (!addLiberationFonts({"LiberationSerif-Bold.ttf"}))
        return 1;
    QString folder;
    if (!makeOutputFolder(argv[1], folder))
        return 1;
    // A failing strip is reported and skipped while the rest are still written; the exit code is 1
    // if any failed.
    int failures = 0;
    for (const StripDef& def : strips()) {
        // The mask band starts three band heights down, e.g. row 120 of a 160-high strip.
        const int maskTop = 3 * bandHeightOf(def.height);
        const QImage strip = renderStrip(def);
        const QString path = QDir(folder).filePath(QString::fromLatin1(def.file));
        // Strips without deaf paths must have a purely black-and-white mask.
        if (!maskIsClean(strip, maskTop, !def.deaf.empty())) {
            std::fprintf(stderr, "%s: mask band holds a colour other than black, white or red\n", def.file);
            ++failures;
            continue;
        }
        const QImage stored =
            def.indexed ? toIndexed(strip, maskTop) : strip.convertToFormat(QImage::Format_RGB888);
        if (!stored.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        // Each strip written is reported with its size on standard output.
        std::printf("%s %dx%d\n", def.file, def.width, def.height);
    }
    return failures ? 1 : 0;
}
