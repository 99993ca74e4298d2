// Draws the window background pictures: the main menu's banner, the welcome
// window's metal scorpion and the parchment frames of the editors and dialogs,
// one of them (the NPC flag dialog's) with its flag table printed on it.
//
// The shaped windows cut every pure-blue pixel (0,0,255) of their background
// out of the window. Each picture is painted at four times its size with
// anti-aliasing and reduced by a box filter; a pixel that the art covers at
// least half of becomes opaque over a dark rim colour, every other pixel
// becomes pure blue. So the outline never fades into blue-tinted pixels that
// would show as a fringe, and an art pixel that happens to come out pure blue
// is nudged off it.
//
// Usage: vornet_draw_backgrounds OUTPUT_FOLDER [FILE=WIDTHxHEIGHT ...]
// The optional arguments draw further parchment frames of the given sizes.

#include "flagtables.h"
#include "PaintBasics.h"
#include "PaintShapes.h"
#include "ToolStart.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// ------------------------------------------------------------ the frames

// Parchment-framed windows: file name (the window's name in lower case),
// client width and height in pixels. A window gets its row once its client
// size is settled; until then a frame can be drawn from the command line as
// FILE=WIDTHxHEIGHT.
struct FrameSize {
    const char* file;
    int width;
    int height;
};

// clang-format off
const std::vector<FrameSize> kFrames{
    {"npc.png", 800, 600},
    {"items.png", 800, 600},
    {"objects.png", 800, 600},
    {"quest.png", 800, 600},
    {"helpnpc.png", 580, 348},
    {"creaturel.png", 620, 330},
    {"objectloot.png", 620, 330},
    {"vendor.png", 560, 330},
    {"trainer.png", 720, 330},
    {"view.png", 640, 480},
    {"factions.png", 420, 520},
    {"equip.png", 640, 520},
    {"sample.png", 360, 300},
    {"stats.png", 640, 300},
    {"damage.png", 640, 260},
    {"spell.png", 668, 346},
    {"resist.png", 360, 220},
    {"socket.png", 544, 180},
    {"pageid.png", 630, 320},
    {"itemloot.png", 620, 330},
    {"reqitem.png", 480, 220},
    {"reqkill.png", 480, 220},
    {"reqcast.png", 496, 180},
    {"rewchoiceitem.png", 648, 220},
    {"rewitem.png", 448, 220},
    {"repfac.png", 460, 220},
    {"reqquest.png", 500, 260},
};
// clang-format on

// Windows without a shape keep their title bar: nothing of their picture is cut away.
bool hasTitleBar(const QString& file)
{
    return file == u"factions.png" || file == u"equip.png";
}

// ------------------------------------------------------ reserved places

// Main menu: the four editor buttons (170 x 40 plates), the exit ornament
// (193 x 68) and the title label. The background is opaque behind all of them.
const std::array<QRect, 4> kMenuButtons{{
    QRect(52, 158, 170, 40),
    QRect(277, 158, 170, 40),
    QRect(502, 158, 170, 40),
    QRect(727, 158, 170, 40),
}};
const QRect kMenuExit(378, 230, 193, 68);
const QRect kMenuLabel(380, 98, 190, 26);

// Welcome window: the GO ball (42 x 42) on the scorpion's back and the
// nameplate that the scorpion holds, for the product name and the version.
const QRect kWelcomeGo(181, 104, 42, 42);
const QRect kWelcomeName(84, 212, 150, 40);
const QRect kWelcomeVersion(244, 212, 76, 40);

constexpr int kMainW = 949, kMainH = 313;
constexpr int kWelcomeW = 404, kWelcomeH = 274;

// ---------------------------------------------------------------- basics

constexpr int kS = 4; // supersampling factor
const QRgb kCut = qRgb(0, 0, 255);

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

const Metal kGold{QColor(255, 238, 170), QColor(206, 154, 54), QColor(96, 60, 12)};
const Metal kSilver{QColor(244, 247, 252), QColor(152, 162, 178), QColor(52, 58, 72)};
const Metal kBronze{QColor(238, 196, 140), QColor(160, 98, 44), QColor(62, 32, 10)};
const Metal kSteel{QColor(196, 210, 226), QColor(88, 100, 118), QColor(22, 26, 34)};
const Metal kIron{QColor(150, 150, 156), QColor(68, 66, 70), QColor(20, 18, 20)};

// Polished metal lit from above-left: bright lip, a light band, a dark lower
// half and a reflected glint at the far edge.
QLinearGradient metalGradient(QPointF from, QPointF to, const Metal& m)
{
    static constexpr MetalStops stops{0.2, 0.5, 0.75, 0.92, 0.6, 0.25};
    return metalGradient(from, to, m, stops);
}

// ----------------------------------------------------------------- noise

// Smooth value noise on a unit lattice, 0 .. 1.
double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = noise01(ix, iy, seed), b = noise01(ix + 1, iy, seed);
    const double c = noise01(ix, iy + 1, seed), d = noise01(ix + 1, iy + 1, seed);
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

// Fractal noise, about -0.5 .. 0.5; scale is the size of the coarsest feature.
double fbm(double x, double y, double scale, int octaves, std::uint32_t seed)
{
    double sum = 0, amp = 0.5, norm = 0, f = 1.0 / scale;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x * f, y * f, seed + std::uint32_t(i) * 101u);
        norm += amp;
        amp *= 0.5;
        f *= 2.0;
    }
    return sum / norm - 0.5;
}

// Deterministic random numbers for placing fibres, stains and scratches.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_ & 0xffffff) / double(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    std::uint32_t state_;
};

// Mottled grain as a translucent overlay: light and dark specks on nothing.
QImage grainTexture(int w, int h, double scale, double strength, std::uint32_t seed)
{
    return speckOverlay(w, h, strength, [&](int x, int y) {
        return 0.7 * fbm(x, y, scale, 3, seed) * 2.0 + 0.3 * (noise01(x, y, seed + 7) - 0.5);
    });
}

// Fine horizontal brushing, for polished steel.
QImage brushedTexture(int w, int h, double strength, std::uint32_t seed)
{
    return speckOverlay(w, h, strength, [&](int x, int y) {
        return valueNoise(x / 14.0, y * 1.3, seed) - 0.5 + 0.35 * (noise01(x, y, seed + 3) - 0.5);
    });
}

// ---------------------------------------------------------------- canvas

// A supersampled drawing surface; the painter works in output pixels.
struct Canvas {
    Canvas(int w, int h) : width(w), height(h), image(w * kS, h * kS, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
    }
    int width, height;
    QImage image;
};

class Paint : public QPainter {
public:
    explicit Paint(Canvas& c) : QPainter(&c.image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::SmoothPixmapTransform);
        scale(kS, kS);
    }
};

// Reduces the canvas to the picture: covered pixels opaque over the rim
// colour, the rest pure blue.
QImage finish(const Canvas& c, const QColor& rim)
{
    QImage out(c.width, c.height, QImage::Format_RGB888);
    const double n = kS * kS;
    for (int y = 0; y < c.height; ++y) {
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < c.width; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kS; ++sy) {
                const auto* src = reinterpret_cast<const QRgb*>(c.image.constScanLine(y * kS + sy)) + x * kS;
                for (int sx = 0; sx < kS; ++sx) {
                    const QRgb v = src[sx]; // premultiplied
                    r += qRed(v);
                    g += qGreen(v);
                    b += qBlue(v);
                    a += qAlpha(v);
                }
            }
            a /= n * 255.0;
            int R = 0, G = 0, B = 255;
            if (a >= 0.5) {
                R = int(std::lround(std::clamp(r / n + (1 - a) * rim.red(), 0.0, 255.0)));
                G = int(std::lround(std::clamp(g / n + (1 - a) * rim.green(), 0.0, 255.0)));
                B = int(std::lround(std::clamp(b / n + (1 - a) * rim.blue(), 0.0, 255.0)));
                if (R == 0 && G == 0 && B == 255)
                    G = 1, B = 254;
            }
            dst[3 * x] = uchar(R);
            dst[3 * x + 1] = uchar(G);
            dst[3 * x + 2] = uchar(B);
        }
    }
    return out;
}

bool isCut(const QImage& img, int x, int y)
{
    return (img.pixel(x, y) & 0xffffffu) == (kCut & 0xffffffu);
}

// True when no pixel of r is cut out.
bool opaqueOver(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isCut(img, x, y))
                return false;
    return true;
}

// ---------------------------------------------------------- drawing aids

// Light along the upper-left inside edge of a shape, shadow along the
// lower-right one: a raised bevel (or a sunken one with negative depth).
void bevel(QPainter& p, const QPainterPath& path, double depth, double light = 0.55, double dark = 0.55)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    const double d = std::abs(depth);
    const QColor lc = withAlpha(kWhite, light), dc = withAlpha(kBlack, dark);
    p.strokePath(path.translated(d, d), QPen(depth > 0 ? lc : dc, 2 * d));
    p.strokePath(path.translated(-d, -d), QPen(depth > 0 ? dc : lc, 2 * d));
    p.restore();
}

void fillMetal(QPainter& p, const QPainterPath& path, const Metal& m, QPointF from, QPointF to)
{
    p.fillPath(path, metalGradient(from, to, m));
}

void outline(QPainter& p, const QPainterPath& path, const QColor& c, double w)
{
    p.strokePath(path, QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Draws an overlay texture over the part of the picture inside path.
void texture(QPainter& p, const QPainterPath& path, const QImage& tex, double opacity)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.setOpacity(opacity);
    p.drawImage(QRectF(0, 0, tex.width(), tex.height()), tex);
    p.restore();
}

QPainterPath inset(const QRectF& r, double c, double by)
{
    return notchedRect(r.adjusted(by, by, -by, -by), std::max(0.5, c + by * 0.3));
}

// A rivet casting its shadow down and to the right.
void rivet(QPainter& p, QPointF c, double r, const Metal& m)
{
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kBlack, 0.45));
    p.drawEllipse(c + QPointF(0.6, 0.8), r, r);
    rivetHead(p, c, r, m, 0.7);
}

// A round cut stone in a metal bezel, with a sparkle.
void cabochon(QPainter& p, QPointF c, double r, const QColor& stone, const Metal& bezel)
{
    rivet(p, c, r + 1.6, bezel);
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.25);
    g.setColorAt(0.0, mix(stone, kWhite, 0.55));
    g.setColorAt(0.35, stone);
    g.setColorAt(1.0, scaled(stone, 0.25));
    p.setPen(QPen(scaled(stone, 0.2), 0.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kWhite, 0.85));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.22, r * 0.22);
    p.setBrush(withAlpha(mix(stone, kWhite, 0.4), 0.5));
    p.drawEllipse(c + QPointF(r * 0.3, r * 0.35), r * 0.3, r * 0.18);
}

// A hanging chain from top to bottom: face-on oval rings alternating with
// rings seen edge-on.
void chain(QPainter& p, QPointF top, QPointF bottom, double linkW, const Metal& m)
{
    const QPointF d = bottom - top;
    const double len = std::hypot(d.x(), d.y());
    const double step = linkW * 1.05;
    const int links = std::max(1, int(std::ceil(len / step)));
    const double angle = std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi - 90.0;
    const QColor dark(20, 16, 12);
    for (int i = 0; i <= links; ++i) {
        const QPointF c = top + d * (double(i) / links);
        p.save();
        p.translate(c);
        p.rotate(angle);
        const double lh = linkW * 1.55;
        if (i % 2 == 0) {
            QPainterPath outer;
            outer.addEllipse(QPointF(0, 0), linkW * 0.5, lh * 0.5);
            QPainterPath hole;
            hole.addEllipse(QPointF(0, 0), linkW * 0.2, lh * 0.3);
            const QPainterPath link = outer.subtracted(hole);
            p.fillPath(link,
                       metalGradient(QPointF(-linkW * 0.5, -lh * 0.3), QPointF(linkW * 0.5, lh * 0.3), m));
            bevel(p, link, 0.5, 0.4, 0.4);
            outline(p, link, dark, 0.6);
        } else {
            QPainterPath bar;
            bar.addRoundedRect(QRectF(-linkW * 0.2, -lh * 0.5, linkW * 0.4, lh), linkW * 0.2, linkW * 0.2);
            p.fillPath(bar, metalGradient(QPointF(-linkW * 0.25, 0), QPointF(linkW * 0.25, 0), m));
            outline(p, bar, dark, 0.6);
        }
        p.restore();
    }
}

// Gold lettering with a dark outline, a cast shadow and a bevel.
void goldLettering(QPainter& p, const QString& text, QPointF centre, double pixelSize, double spacing)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(int(pixelSize));
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF b = path.boundingRect();
    path.translate(centre - b.center());
    const QRectF tb = path.boundingRect();

    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(kBlack, 0.6));
    p.drawPath(path.translated(2.2, 2.8));
    outline(p, path, QColor(28, 14, 2), 3.2);
    QLinearGradient g(0, tb.top(), 0, tb.bottom());
    g.setColorAt(0.0, QColor(255, 250, 214));
    g.setColorAt(0.3, QColor(246, 206, 104));
    g.setColorAt(0.52, QColor(184, 124, 34));
    g.setColorAt(0.56, QColor(128, 78, 16));
    g.setColorAt(0.8, QColor(214, 160, 62));
    g.setColorAt(1.0, QColor(255, 226, 140));
    p.fillPath(path, g);
    bevel(p, path, 0.9, 0.6, 0.45);
}

// A gold scroll: two tendrils leaving a point and rolling up into curls,
// one above and one below; dir +1 runs to the right. Drawn as raised wire
// with a cast shadow.
void goldScroll(QPainter& p, QPointF at, double size, int dir)
{
    for (int up : {-1, 1}) {
        auto P = [&](double x, double y) { return at + QPointF(dir * x * size, up * y * size); };
        QPainterPath s;
        s.moveTo(P(0, 0));
        s.cubicTo(P(0.5, -0.05), P(0.9, -0.6), P(1.4, -0.6));
        s.cubicTo(P(1.8, -0.6), P(1.85, -0.15), P(1.55, -0.12));
        s.cubicTo(P(1.35, -0.1), P(1.3, -0.35), P(1.45, -0.38));
        p.strokePath(s.translated(0.7, 0.9), QPen(withAlpha(kBlack, 0.6), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(s, QPen(QColor(60, 36, 6), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(s, QPen(kGold.mid, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(s.translated(-0.3, -0.35),
                     QPen(withAlpha(kGold.hi, 0.8), 0.55, Qt::SolidLine, Qt::RoundCap));
    }
    rivet(p, at, 1.8, kGold);
}

// -------------------------------------------------------------- main menu

// A dark stone panel in a gold frame, drawn for a given outline.
void framedPanel(QPainter& p, const QPainterPath& shape, double frame, const QImage& stone,
                 const Metal& metal, const QColor& fieldTop, const QColor& fieldBottom, const QColor& rim)
{
    const QRectF b = shape.boundingRect();
    p.fillPath(shape, rim);
    QPainterPathStroker st;
    st.setWidth(1.4);
    const QPainterPath inner1 = shape - st.createStroke(shape);
    fillMetal(p, inner1, metal, b.topLeft(), b.bottomLeft());
    bevel(p, inner1, 0.9, 0.7, 0.5);
    st.setWidth(2 * frame);
    const QPainterPath field = shape - st.createStroke(shape);
    p.fillPath(field, scaled(metal.lo, 0.5));
    st.setWidth(1.6);
    const QPainterPath field2 = field - st.createStroke(field);
    QLinearGradient fg(0, b.top(), 0, b.bottom());
    fg.setColorAt(0.0, fieldTop);
    fg.setColorAt(1.0, fieldBottom);
    p.fillPath(field2, fg);
    texture(p, field2, stone, 0.55);
    bevel(p, field2, -1.4, 0.25, 0.6);
}

QPainterPath bannerBand()
{
    QPainterPath p;
    p.moveTo(44, 28);
    p.lineTo(905, 28);
    p.cubicTo(915, 36, 924, 52, 935, 66);
    p.cubicTo(924, 80, 915, 96, 905, 104);
    p.lineTo(44, 104);
    p.cubicTo(34, 96, 25, 80, 14, 66);
    p.cubicTo(25, 52, 34, 36, 44, 28);
    p.closeSubpath();
    return p;
}

QPainterPath bannerCrest()
{
    QPainterPath p;
    p.moveTo(282, 30);
    p.cubicTo(330, 8, 400, 3, 474.5, 3);
    p.cubicTo(549, 3, 619, 8, 667, 30);
    p.lineTo(667, 100);
    p.cubicTo(640, 114, 612, 140, 474.5, 140);
    p.cubicTo(337, 140, 309, 114, 282, 100);
    p.closeSubpath();
    return p;
}

QPainterPath bannerFinial(double x)
{
    return circle(QPointF(x, 66), 9.5);
}

// Back plate behind one editor button.
QRectF backPlate(const QRect& button)
{
    return QRectF(button.x() - 13, button.y() - 11, button.width() + 26, button.height() + 22);
}

void paintBackPlate(QPainter& p, const QRectF& r, const QImage& stone)
{
    const QPainterPath shape = notchedRect(r, 9);
    p.fillPath(shape, QColor(26, 16, 6));
    const QPainterPath frame = inset(r, 9, 1.2);
    fillMetal(p, frame, kBronze, r.topLeft(), r.bottomLeft());
    texture(p, frame, stone, 0.35);
    bevel(p, frame, 1.0, 0.6, 0.55);
    const QPainterPath groove = inset(r, 9, 5.0);
    p.fillPath(groove, QColor(20, 14, 8));
    const QPainterPath bed = inset(r, 9, 6.2);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(52, 44, 38));
    g.setColorAt(1.0, QColor(18, 14, 12));
    p.fillPath(bed, g);
    bevel(p, bed, -1.2, 0.2, 0.7);
    // rivets at the four corners of the frame, and the hanging eyes on top
    for (QPointF c : {QPointF(r.left() + 5.5, r.center().y()), QPointF(r.right() - 5.5, r.center().y())})
        rivet(p, c, 2.4, kGold);
}

void paintEye(QPainter& p, QPointF c)
{
    QPainterPath ring = circle(c, 5.2).subtracted(circle(c, 2.6));
    fillMetal(p, ring, kGold, c - QPointF(5, 5), c + QPointF(5, 5));
    outline(p, ring, QColor(30, 18, 4), 0.7);
}

// A feather along a curved spine from root to tip; bend pushes the middle of
// the spine sideways (positive: towards the upper side).
struct Feather {
    QPointF root, tip;
    double width, bend;
};

QPainterPath featherPath(const Feather& f)
{
    const QPointF n = upperNormal(f.tip - f.root);
    const QPointF ctrl = (f.root + f.tip) / 2 + n * f.bend;
    auto spine = [&](double t) {
        return (1 - t) * (1 - t) * f.root + 2 * t * (1 - t) * ctrl + t * t * f.tip;
    };
    auto normalAt = [&](double t) {
        return upperNormal(2 * (1 - t) * (ctrl - f.root) + 2 * t * (f.tip - ctrl));
    };
    auto half = [&](double t) {
        return f.width * 0.5 * (0.45 + 0.55 * std::sin(std::numbers::pi * t)) * (1 - std::pow(t, 4));
    };
    constexpr int steps = 24;
    QPainterPath p;
    p.moveTo(spine(0) + normalAt(0) * half(0));
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        p.lineTo(spine(t) + normalAt(t) * half(t) * 1.1);
    }
    for (int i = steps - 1; i >= 0; --i) {
        const double t = double(i) / steps;
        p.lineTo(spine(t) - normalAt(t) * half(t) * 0.9);
    }
    p.closeSubpath();
    return p;
}

void paintFeather(QPainter& p, const Feather& f, const Metal& m)
{
    const QPainterPath path = featherPath(f);
    const QPointF n = upperNormal(f.tip - f.root);
    const QPointF mid = (f.root + f.tip) / 2 + n * f.bend * 0.5;
    p.fillPath(path, metalGradient(mid + n * f.width * 0.6, mid - n * f.width * 0.6, m));
    QLinearGradient shade(f.root, f.tip);
    shade.setColorAt(0.0, withAlpha(kBlack, 0.6));
    shade.setColorAt(0.45, withAlpha(kBlack, 0.0));
    p.fillPath(path, shade);
    // barbs: fine slanted lines across the vane
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    const QPointF d = f.tip - f.root;
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        const QPointF at = f.root + d * t + n * f.bend * 2 * t * (1 - t);
        p.setPen(QPen(withAlpha(kBlack, 0.35), 0.5));
        p.drawLine(at, at + n * f.width - d * 0.06);
        p.drawLine(at, at - n * f.width - d * 0.06);
    }
    p.restore();
    outline(p, path, QColor(20, 12, 6), 1.0);
    QPainterPath quill;
    quill.moveTo(f.root);
    quill.quadTo((f.root + f.tip) / 2 + n * f.bend, f.tip);
    p.strokePath(quill, QPen(withAlpha(QColor(20, 12, 6), 0.65), 0.7));
    p.strokePath(quill.translated(n * 0.6), QPen(withAlpha(m.hi, 0.5), 0.45));
}

// The winged mount behind the exit ornament, left wing; the right mirrors
// it. Dark bronze, so that the silver wings of the button stand out.
std::vector<Feather> mountFeathers(bool coverts)
{
    std::vector<Feather> out;
    const double cx = 474.5;
    // fanned out from under the plaque's tip: angle (degrees, 0 pointing
    // straight out, negative upwards), length, width
    const std::array<std::array<double, 3>, 6> primaries{{
        {-22, 100, 17},
        {-12, 104, 18},
        {-3, 100, 18},
        {6, 94, 18},
        {13, 86, 17},
        {19, 76, 16},
    }};
    for (std::size_t i = 0; i < primaries.size(); ++i) {
        const auto& f = primaries[coverts ? i : primaries.size() - 1 - i];
        const std::size_t k = coverts ? i : primaries.size() - 1 - i;
        const double a = f[0] * std::numbers::pi / 180.0;
        const double len = coverts ? f[1] * 0.5 : f[1];
        const QPointF root(cx - 104 - (coverts ? 8 : 0), 244 + 8.0 * double(k));
        const QPointF tip = root + QPointF(-std::cos(a), std::sin(a)) * len;
        out.push_back({root, tip, coverts ? f[2] * 0.85 : f[2], coverts ? 2.0 : 5.0});
    }
    return out;
}

QPainterPath mountPlaque()
{
    QPainterPath p;
    p.moveTo(336, 264);
    p.lineTo(374, 218);
    p.lineTo(575, 218);
    p.lineTo(613, 264);
    p.lineTo(575, 308);
    p.lineTo(374, 308);
    p.closeSubpath();
    return p;
}

QImage drawMain()
{
    Canvas c(kMainW, kMainH);
    const QImage stone = grainTexture(kMainW, kMainH, 9.0, 0.3, 11);
    const QImage brushed = brushedTexture(kMainW, kMainH, 0.35, 12);
    Paint p(c);
    const double cx = 474.5;

    // chains first: the banner and the plates cover their ends
    for (const QRect& b : kMenuButtons) {
        const QRectF bp = backPlate(b);
        for (double x : {bp.left() + 24, bp.right() - 24})
            chain(p, QPointF(x, 98), QPointF(x, bp.top() + 1), 8.0, kSilver);
    }
    chain(p, QPointF(cx, 132), QPointF(cx, 218), 10.0, kSilver);

    // banner band with its finials
    const QPainterPath band = bannerBand();
    for (double x : {14.0, 935.0}) {
        const QPainterPath f = bannerFinial(x);
        p.fillPath(f, QColor(30, 18, 4));
        const QPainterPath f2 = circle(QPointF(x, 66), 8.4);
        QRadialGradient g(QPointF(x - 3, 62), 11);
        g.setColorAt(0.0, kGold.hi);
        g.setColorAt(0.5, kGold.mid);
        g.setColorAt(1.0, kGold.lo);
        p.fillPath(f2, g);
    }
    framedPanel(p, band, 5.0, stone, kGold, QColor(58, 66, 84), QColor(16, 18, 26), QColor(30, 18, 4));
    // engraved line and rivets along the band
    {
        QPainterPathStroker st;
        st.setWidth(18);
        const QPainterPath groove = band - st.createStroke(band);
        p.strokePath(groove.translated(0.6, 0.7), QPen(withAlpha(kBlack, 0.6), 0.9));
        p.strokePath(groove, QPen(withAlpha(kGold.mid, 0.7), 0.7));
        for (double x = 70; x < 280; x += 40) {
            rivet(p, QPointF(x, 40), 2.2, kGold);
            rivet(p, QPointF(x, 92), 2.2, kGold);
            rivet(p, QPointF(2 * cx - x, 40), 2.2, kGold);
            rivet(p, QPointF(2 * cx - x, 92), 2.2, kGold);
        }
        cabochon(p, QPointF(40, 66), 5.0, QColor(200, 24, 30), kGold);
        cabochon(p, QPointF(909, 66), 5.0, QColor(200, 24, 30), kGold);
    }
    // the shields over the outer plates' hanging points
    for (int i : {0, 3}) {
        const QPointF m(kMenuButtons[std::size_t(i)].center().x() + 0.5, 66);
        QPainterPath lozenge;
        lozenge.moveTo(m + QPointF(0, -24));
        lozenge.lineTo(m + QPointF(44, 0));
        lozenge.lineTo(m + QPointF(0, 24));
        lozenge.lineTo(m + QPointF(-44, 0));
        lozenge.closeSubpath();
        p.fillPath(lozenge, QColor(30, 18, 4));
        QPainterPathStroker st;
        st.setWidth(1.6);
        const QPainterPath l2 = lozenge - st.createStroke(lozenge);
        fillMetal(p, l2, kGold, m - QPointF(0, 24), m + QPointF(0, 24));
        bevel(p, l2, 0.8);
        st.setWidth(8);
        const QPainterPath l3 = lozenge - st.createStroke(lozenge);
        p.fillPath(l3, QColor(22, 24, 34));
        texture(p, l3, stone, 0.6);
        bevel(p, l3, -1.0, 0.3, 0.6);
        cabochon(p, m, 6.5, QColor(40, 110, 220), kGold);
        goldScroll(p, m + QPointF(50, 0), 18, 1);
        goldScroll(p, m + QPointF(-50, 0), 18, -1);
    }

    // raised crest with the title
    const QPainterPath crest = bannerCrest();
    {
        p.fillPath(crest.translated(0, 3), withAlpha(kBlack, 0.45));
    }
    framedPanel(p, crest, 6.0, stone, kGold, QColor(60, 70, 92), QColor(14, 16, 24), QColor(30, 18, 4));
    {
        // inner engraved line following the crest
        QPainterPathStroker st;
        st.setWidth(22);
        const QPainterPath groove = crest - st.createStroke(crest);
        p.strokePath(groove.translated(0.6, 0.7), QPen(withAlpha(kBlack, 0.6), 0.9));
        p.strokePath(groove, QPen(withAlpha(kGold.mid, 0.75), 0.8));
        // small gem at the crown
        cabochon(p, QPointF(cx, 14), 4.2, QColor(200, 24, 30), kGold);
    }
    goldLettering(p, QStringLiteral("VORNET"), QPointF(cx, 60), 62, 6);

    // cartouche for the white title label
    {
        const QRectF r = QRectF(kMenuLabel).adjusted(-5, -4, 5, 4);
        const QPainterPath cart = notchedRect(r, 6);
        p.fillPath(cart, QColor(30, 18, 4));
        const QPainterPath frame = inset(r, 6, 1.0);
        fillMetal(p, frame, kGold, r.topLeft(), r.bottomLeft());
        bevel(p, frame, 0.8);
        const QPainterPath field = inset(r, 6, 3.6);
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0.0, QColor(8, 10, 16));
        g.setColorAt(1.0, QColor(26, 30, 42));
        p.fillPath(field, g);
        bevel(p, field, -1.0, 0.15, 0.7);
    }

    // the editor plates
    for (const QRect& b : kMenuButtons) {
        const QRectF bp = backPlate(b);
        p.fillPath(notchedRect(bp, 9).translated(1.5, 2.5), withAlpha(kBlack, 0.5));
        paintBackPlate(p, bp, stone);
        for (double x : {bp.left() + 24, bp.right() - 24})
            paintEye(p, QPointF(x, bp.top() + 1));
    }

    // the winged mount of the exit ornament
    {
        const Metal darkBronze{QColor(214, 166, 108), QColor(128, 76, 34), QColor(46, 24, 8)};
        for (int side : {-1, 1}) {
            p.save();
            if (side > 0) {
                p.translate(2 * cx, 0);
                p.scale(-1, 1);
            }
            for (const Feather& f : mountFeathers(false))
                paintFeather(p, f, darkBronze);
            for (const Feather& f : mountFeathers(true))
                paintFeather(p, f, kBronze);
            p.restore();
        }
        const QPainterPath plaque = mountPlaque();
        p.fillPath(plaque.translated(1.5, 2.5), withAlpha(kBlack, 0.5));
        framedPanel(p, plaque, 5.0, stone, kBronze, QColor(50, 40, 34), QColor(14, 10, 8), QColor(26, 16, 6));
        // ring at the top where the chain holds it
        paintEye(p, QPointF(cx, 216));
        texture(p, plaque, brushed, 0.15);
    }
    p.end();
    return finish(c, QColor(26, 16, 6));
}

// ----------------------------------------------------------------- welcome

// A tapered limb segment from a (width wa) to b (width wb), steel lit from
// the upper left, with a dark outline.
QPainterPath limbPath(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath p;
    p.moveTo(a + n * wa * 0.5);
    p.cubicTo(a + d * 0.35 + n * (wa * 0.62), b - d * 0.25 + n * (wb * 0.62), b + n * wb * 0.5);
    p.cubicTo(b + u * wb * 0.55 + n * wb * 0.3, b + u * wb * 0.55 - n * wb * 0.3, b - n * wb * 0.5);
    p.cubicTo(b - d * 0.25 - n * (wb * 0.62), a + d * 0.35 - n * (wa * 0.62), a - n * wa * 0.5);
    p.cubicTo(a - u * wa * 0.55 - n * wa * 0.3, a - u * wa * 0.55 + n * wa * 0.3, a + n * wa * 0.5);
    p.closeSubpath();
    return p;
}

const QColor kScorpRim(14, 12, 10);

void paintLimb(QPainter& p, QPointF a, QPointF b, double wa, double wb, const Metal& m)
{
    const QPainterPath path = limbPath(a, b, wa, wb);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    QPointF n(-d.y() / len, d.x() / len);
    // gradient across the limb, bright side towards the upper left
    if (n.x() + n.y() > 0)
        n = -n;
    const QPointF mid = (a + b) / 2;
    const double w = std::max(wa, wb) * 0.55;
    p.fillPath(path, metalGradient(mid + n * w, mid - n * w, m));
    bevel(p, path, 0.7, 0.35, 0.4);
    outline(p, path, kScorpRim, 1.0);
    // a spine of light along the top
    QPainterPath ridge;
    ridge.moveTo(a + n * wa * 0.18 + d * 0.12);
    ridge.lineTo(b + n * wb * 0.18 - d * 0.12);
    p.strokePath(ridge, QPen(withAlpha(m.hi, 0.45), std::max(0.6, std::min(wa, wb) * 0.14), Qt::SolidLine,
                             Qt::RoundCap));
}

void paintJoint(QPainter& p, QPointF c, double r, const Metal& m)
{
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0.0, m.hi);
    g.setColorAt(0.45, m.mid);
    g.setColorAt(1.0, m.lo);
    p.setPen(QPen(kScorpRim, 0.9));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

struct Leg {
    QPointF base, knee, ankle, foot;
};

std::vector<Leg> legs(double cx)
{
    // front to rear, left side; the right side mirrors them
    const std::array<std::array<double, 8>, 4> l{{
        {-22, 178, -64, 170, -94, 186, -108, 206},
        {-27, 168, -76, 146, -114, 156, -134, 178},
        {-31, 158, -84, 122, -128, 124, -152, 142},
        {-31, 146, -80, 98, -124, 90, -150, 100},
    }};
    std::vector<Leg> out;
    for (const auto& v : l)
        out.push_back({QPointF(cx + v[0], v[1]), QPointF(cx + v[2], v[3]), QPointF(cx + v[4], v[5]),
                       QPointF(cx + v[6], v[7])});
    return out;
}

void paintLeg(QPainter& p, const Leg& l, const Metal& m, const Metal& trim)
{
    paintLimb(p, l.ankle, l.foot, 5.4, 1.8, m);
    paintLimb(p, l.knee, l.ankle, 8.0, 5.8, m);
    paintJoint(p, l.ankle, 3.4, trim);
    paintLimb(p, l.base, l.knee, 10.5, 8.4, m);
    paintJoint(p, l.knee, 4.8, trim);
}

// One tergite of the back, between rows top and bottom.
QPainterPath tergite(double cx, double top, double bottom, double halfTop, double halfBottom)
{
    QPainterPath p;
    const double bulge = (bottom - top) * 0.35;
    p.moveTo(cx - halfTop, top + 2);
    p.cubicTo(cx - halfTop * 0.6, top - bulge * 0.3, cx + halfTop * 0.6, top - bulge * 0.3, cx + halfTop,
              top + 2);
    p.cubicTo(cx + halfTop + 3, top + (bottom - top) * 0.4, cx + halfBottom + 3, bottom - 3, cx + halfBottom,
              bottom);
    p.cubicTo(cx + halfBottom * 0.5, bottom + bulge, cx - halfBottom * 0.5, bottom + bulge, cx - halfBottom,
              bottom);
    p.cubicTo(cx - halfBottom - 3, bottom - 3, cx - halfTop - 3, top + (bottom - top) * 0.4, cx - halfTop,
              top + 2);
    p.closeSubpath();
    return p;
}

void paintArmour(QPainter& p, const QPainterPath& path, const Metal& m, const Metal& trim,
                 const QImage& grain, double trimWidth)
{
    const QRectF b = path.boundingRect();
    p.fillPath(path, kScorpRim);
    QPainterPathStroker st;
    st.setWidth(1.4);
    const QPainterPath body = path - st.createStroke(path);
    fillMetal(p, body, trim, b.topLeft(), b.bottomRight());
    st.setWidth(2 * trimWidth);
    const QPainterPath inner = path - st.createStroke(path);
    QLinearGradient g(b.topLeft(), QPointF(b.right(), b.bottom()));
    g.setColorAt(0.0, m.hi);
    g.setColorAt(0.3, m.mid);
    g.setColorAt(0.7, m.lo);
    g.setColorAt(1.0, mix(m.lo, m.mid, 0.5));
    p.fillPath(inner, g);
    texture(p, inner, grain, 0.35);
    bevel(p, inner, 1.0, 0.3, 0.5);
    bevel(p, body, 0.7, 0.45, 0.4);
}

// The tail as a chain of segment centres from the body outwards.
std::vector<QPointF> tailPoints(double cx)
{
    const std::array<double, 6> angles{-90, -64, -30, 6, 42, 74};
    const std::array<double, 6> lengths{20, 23, 24, 25, 26, 24};
    std::vector<QPointF> pts{QPointF(cx, 74)};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double a = angles[i] * std::numbers::pi / 180.0;
        pts.push_back(pts.back() + QPointF(std::cos(a), std::sin(a)) * lengths[i]);
    }
    return pts;
}

// The claws: side is -1 for the left, +1 for the right one. The arm reaches
// out from the head; the hand holds the nameplate's end between its fingers.
void paintClawArm(QPainter& p, double cx, int side, const Metal& m, const Metal& trim)
{
    auto X = [cx, side](double dx) { return cx + side * dx; };
    const QPointF shoulder(X(20), 186), elbow(X(94), 156), wrist(X(154), 168);
    paintLimb(p, shoulder, elbow, 12, 11, m);
    paintJoint(p, elbow, 6.5, trim);
    paintLimb(p, elbow, wrist, 11, 13, m);
    paintJoint(p, wrist, 7.0, trim);
}

// The pincer at the end of a claw arm, pointing forwards on either side of
// the nameplate: a swollen hand and two curved fingers, slightly open.
void paintClawHand(QPainter& p, double cx, int side, const Metal& m, const Metal& trim, const QImage& grain)
{
    p.save();
    // local frame: x along the claw, y towards the scorpion's outside
    p.translate(cx + side * 156, 172);
    p.rotate(side < 0 ? 93 : 87);
    p.scale(1.22, side > 0 ? -1.3 : 1.3);
    QPainterPath outerFinger; // fixed finger, on the outside
    outerFinger.moveTo(34, 4);
    outerFinger.cubicTo(46, 14, 62, 16, 80, 4);
    outerFinger.cubicTo(72, 8, 60, 7, 50, 1);
    outerFinger.cubicTo(44, -2, 38, -3, 34, -4);
    outerFinger.closeSubpath();
    QPainterPath innerFinger; // movable finger, towards the nameplate
    innerFinger.moveTo(32, -4);
    innerFinger.cubicTo(44, -16, 60, -18, 78, -8);
    innerFinger.cubicTo(68, -10, 58, -9, 50, -5);
    innerFinger.cubicTo(44, -2, 38, 0, 32, 4);
    innerFinger.closeSubpath();
    QPainterPath hand;
    hand.moveTo(0, -9);
    hand.cubicTo(10, -20, 30, -20, 40, -8);
    hand.cubicTo(44, -2, 44, 4, 40, 9);
    hand.cubicTo(30, 21, 10, 21, 0, 9);
    hand.cubicTo(-3, 4, -3, -4, 0, -9);
    hand.closeSubpath();
    for (const QPainterPath* f : {&outerFinger, &innerFinger}) {
        const QRectF fb = f->boundingRect();
        p.fillPath(*f, metalGradient(fb.topLeft(), fb.bottomLeft(), m));
        texture(p, *f, grain, 0.3);
        bevel(p, *f, 0.8, 0.5, 0.45);
        outline(p, *f, kScorpRim, 1.0);
        for (int i = 0; i < 6; ++i) {
            const QPointF at = f->pointAtPercent(0.62 + i * 0.05);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(trim.hi, 0.7));
            p.drawEllipse(at, 0.9, 0.9);
        }
    }
    p.fillPath(hand, kScorpRim);
    QPainterPathStroker st;
    st.setWidth(1.4);
    const QPainterPath shell = hand - st.createStroke(hand);
    QRadialGradient g(QPointF(16, side < 0 ? 8 : -8), 30);
    g.setColorAt(0.0, m.hi);
    g.setColorAt(0.45, m.mid);
    g.setColorAt(1.0, m.lo);
    p.fillPath(shell, g);
    texture(p, shell, grain, 0.35);
    bevel(p, shell, 0.9, 0.4, 0.5);
    p.strokePath(hand.translated(0, 0), QPen(QColor(150, 96, 44), 1.2));
    outline(p, hand, kScorpRim, 0.8);
    // a keel of bronze studs along the hand
    for (int i = 0; i < 4; ++i)
        rivet(p, QPointF(8 + i * 8.0, 0), 1.8, trim);
    p.restore();
}

// The brass nameplate that the scorpion holds.
void paintNameplate(QPainter& p, const QImage& grain)
{
    const QRectF r(70, 198, 264, 68);
    const QPainterPath shape = notchedRect(r, 10);
    p.fillPath(shape.translated(1.5, 2.5), withAlpha(kBlack, 0.5));
    p.fillPath(shape, kScorpRim);
    const QPainterPath frame = inset(r, 10, 1.3);
    fillMetal(p, frame, kSteel, r.topLeft(), r.bottomLeft());
    texture(p, frame, grain, 0.3);
    bevel(p, frame, 1.0, 0.6, 0.5);
    const QPainterPath groove = inset(r, 10, 6.0);
    p.fillPath(groove, QColor(26, 18, 8));
    const QPainterPath field = inset(r, 10, 7.2);
    QLinearGradient g(0, r.top() + 7, 0, r.bottom() - 7);
    g.setColorAt(0.0, QColor(250, 232, 170));
    g.setColorAt(0.35, QColor(226, 190, 110));
    g.setColorAt(0.7, QColor(196, 150, 70));
    g.setColorAt(1.0, QColor(226, 188, 112));
    p.fillPath(field, g);
    texture(p, field, brushedTexture(kWelcomeW, kWelcomeH, 0.3, 23), 0.35);
    bevel(p, field, -1.2, 0.35, 0.55);
    for (QPointF c : {QPointF(r.left() + 6, r.top() + 6), QPointF(r.right() - 6, r.top() + 6),
                      QPointF(r.left() + 6, r.bottom() - 6), QPointF(r.right() - 6, r.bottom() - 6)})
        rivet(p, c, 2.2, kBronze);
}

QImage drawWelcome()
{
    Canvas c(kWelcomeW, kWelcomeH);
    const QImage grain = grainTexture(kWelcomeW, kWelcomeH, 4.0, 0.45, 21);
    const QImage brushed = brushedTexture(kWelcomeW, kWelcomeH, 0.4, 22);
    Paint p(c);
    const double cx = 202;
    const Metal body = kSteel;
    const Metal trim = kBronze;

    // legs under everything
    for (int side : {-1, 1}) {
        p.save();
        if (side > 0) {
            p.translate(2 * cx, 0);
            p.scale(-1, 1);
        }
        const std::vector<Leg> ls = legs(cx);
        for (auto it = ls.rbegin(); it != ls.rend(); ++it)
            paintLeg(p, *it, body, trim);
        p.restore();
    }

    // tail, root first so each segment lies over the one before it
    const std::vector<QPointF> tail = tailPoints(cx);
    const std::array<double, 6> widths{30, 27, 25, 24, 23, 22};
    for (std::size_t i = 0; i + 1 < tail.size(); ++i) {
        const QPointF a = tail[i], b = tail[i + 1];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        const QPointF u = d / len;
        const QPointF n(-u.y(), u.x());
        const double w = widths[i] * 0.5;
        const QPainterPath seg = limbPath(a - u * 4, b + u * 3, w * 2, w * 1.9);
        paintArmour(p, seg, body, trim, grain, 2.2);
        // the keel along the segment, and the bronze collar at its far end
        QPainterPath keel;
        keel.moveTo(a + u * 2 + n * w * 0.25);
        keel.lineTo(b - u * 3 + n * w * 0.25);
        p.strokePath(keel.translated(0.5, 0.6),
                     QPen(withAlpha(kBlack, 0.5), 1.3, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(keel, QPen(withAlpha(body.hi, 0.6), 0.9, Qt::SolidLine, Qt::RoundCap));
        QPainterPath collar;
        collar.moveTo(b - u * 1 + n * w * 0.9);
        collar.quadTo(b + u * 2.5, b - u * 1 - n * w * 0.9);
        p.strokePath(collar, QPen(kScorpRim, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(collar, QPen(trim.mid, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(collar.translated(-0.4, -0.4),
                     QPen(withAlpha(trim.hi, 0.7), 0.6, Qt::SolidLine, Qt::RoundCap));
    }
    {
        // telson: the venom bulb and the curved sting, in a frame along the
        // last segment (x forwards, y to its inner side)
        const QPointF end = tail.back();
        const QPointF d = end - tail[tail.size() - 2];
        QTransform t;
        t.translate(end.x(), end.y());
        t.rotate(std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi);
        QPainterPath bulb;
        bulb.addEllipse(QPointF(12, 0), 15, 11.5);
        QPainterPath sting;
        sting.moveTo(20, -8);
        sting.cubicTo(34, -8, 42, 4, 40, 22);
        sting.cubicTo(36, 12, 30, 6, 20, 8);
        sting.closeSubpath();
        const QPainterPath stingW = t.map(sting), bulbW = t.map(bulb);
        const QRectF sb = stingW.boundingRect();
        fillMetal(p, stingW, kGold, sb.topLeft(), sb.bottomRight());
        bevel(p, stingW, 0.7);
        outline(p, stingW, kScorpRim, 1.0);
        paintArmour(p, bulbW, kBronze, kGold, grain, 2.2);
        cabochon(p, t.map(QPointF(12, 0)), 4.6, QColor(60, 200, 60), kGold);
    }

    // arms of the claws
    for (int side : {-1, 1})
        paintClawArm(p, cx, side, body, trim);

    // the back: tergites from the rear forwards, then the head shield
    const std::array<std::array<double, 4>, 5> terg{{
        {66, 88, 22, 30},
        {82, 106, 32, 40},
        {100, 124, 41, 46},
        {118, 142, 46, 46},
        {136, 160, 46, 42},
    }};
    for (const auto& t : terg)
        paintArmour(p, tergite(cx, t[0], t[1], t[2], t[3]), body, trim, grain, 2.0);

    QPainterPath head;
    head.moveTo(cx - 38, 154);
    head.cubicTo(cx - 20, 148, cx + 20, 148, cx + 38, 154);
    head.cubicTo(cx + 40, 170, cx + 34, 186, cx + 26, 194);
    head.lineTo(cx + 8, 196);
    head.lineTo(cx, 190);
    head.lineTo(cx - 8, 196);
    head.lineTo(cx - 26, 194);
    head.cubicTo(cx - 34, 186, cx - 40, 170, cx - 38, 154);
    head.closeSubpath();
    paintArmour(p, head, body, trim, grain, 2.6);
    texture(p, head, brushed, 0.2);
    {
        // the raised middle of the head shield
        QPainterPath ridge;
        ridge.moveTo(cx - 12, 156);
        ridge.cubicTo(cx - 14, 170, cx - 10, 182, cx - 5, 188);
        ridge.lineTo(cx + 5, 188);
        ridge.cubicTo(cx + 10, 182, cx + 14, 170, cx + 12, 156);
        ridge.closeSubpath();
        QLinearGradient g(cx - 12, 0, cx + 12, 0);
        g.setColorAt(0.0, withAlpha(body.hi, 0.55));
        g.setColorAt(0.5, withAlpha(body.mid, 0.2));
        g.setColorAt(1.0, withAlpha(kBlack, 0.35));
        p.fillPath(ridge, g);
        p.strokePath(ridge, QPen(withAlpha(kScorpRim, 0.6), 0.7));
    }
    // eyes
    cabochon(p, QPointF(cx - 7, 170), 3.0, QColor(220, 30, 30), kGold);
    cabochon(p, QPointF(cx + 7, 170), 3.0, QColor(220, 30, 30), kGold);
    for (int side : {-1, 1}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 24, 24));
        p.drawEllipse(QPointF(cx + side * 27, 176), 1.6, 1.6);
        p.drawEllipse(QPointF(cx + side * 24, 181), 1.4, 1.4);
    }

    // socket for the GO ball
    {
        const QPointF gc = QRectF(kWelcomeGo).center();
        QRadialGradient g(gc - QPointF(6, 6), 30);
        g.setColorAt(0.0, kGold.hi);
        g.setColorAt(0.5, kGold.mid);
        g.setColorAt(1.0, kGold.lo);
        const QPainterPath bezel = circle(gc, 25.5);
        p.fillPath(bezel, kScorpRim);
        p.fillPath(circle(gc, 24.5), g);
        bevel(p, circle(gc, 24.5), 0.8);
        p.fillPath(circle(gc, 22.0), QColor(12, 10, 8));
    }

    // the nameplate and the hands holding it
    paintNameplate(p, grain);
    for (int side : {-1, 1})
        paintClawHand(p, cx, side, body, trim, grain);
    p.end();
    return finish(c, kScorpRim);
}

// --------------------------------------------------------------- parchment

// An inked rosette: four petals round a dot.
void rosette(QPainter& p, QPointF c, double r, const QColor& ink)
{
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * i);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(r * 0.5, -r * 0.45, r, -r * 0.25, r, 0);
        petal.cubicTo(r, r * 0.25, r * 0.5, r * 0.45, 0, 0);
        p.fillPath(petal, withAlpha(ink, 0.75));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 24));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void inkDiamond(QPainter& p, QPointF c, double s, const QColor& ink, const QColor& paper)
{
    QPainterPath d;
    d.moveTo(c + QPointF(0, -s));
    d.lineTo(c + QPointF(s * 0.75, 0));
    d.lineTo(c + QPointF(0, s));
    d.lineTo(c + QPointF(-s * 0.75, 0));
    d.closeSubpath();
    p.fillPath(d, paper);
    p.strokePath(d, QPen(withAlpha(ink, 0.85), 0.9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 24));
    p.drawEllipse(c, s * 0.28, s * 0.28);
}

// A sheet of aged parchment with burnt edges, notched corners, an inked
// double rule with rosettes and a dark title band at the top. The middle of
// the sheet, where the fields stand, is kept plain and light.
// print, when given, draws on the finished sheet in output pixels.
QImage drawParchment(int w, int h, std::uint32_t seed, const std::function<void(QPainter&)>& print = {})
{
    Canvas c(w, h);
    const double notch = std::clamp(std::min(w, h) / 14.0, 9.0, 16.0);
    const QRectF sheetR(0, 0, w, h);
    const QPainterPath sheet = notchedRect(sheetR, notch);
    const double burnWidth = std::clamp(std::min(w, h) / 22.0, 7.0, 12.0);

    // paper and burn, computed per pixel
    QImage paper(w, h, QImage::Format_ARGB32_Premultiplied);
    const QColor base(236, 220, 180);
    const QColor aged(214, 182, 124);
    const double stainScale = std::max(55.0, std::min(w, h) / 4.0);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double d = std::min({px, py, w - px, h - py});
            for (QPointF k : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h)})
                if (std::abs(px - k.x()) < notch && std::abs(py - k.y()) < notch)
                    d = std::min(d, std::hypot(px - k.x(), py - k.y()) - notch);
            // 0 in the middle of the sheet, 1 at its edge
            const double edge =
                std::max(std::abs(px - w / 2.0) / (w / 2.0), std::abs(py - h / 2.0) / (h / 2.0));
            const double calm = 0.2 + 0.8 * smoothstep(0.6, 1.0, edge);
            const double large = fbm(px, py, 150, 3, seed);
            const double mid = fbm(px, py, 26, 3, seed + 40);
            const double fine = noise01(x, y, seed + 80) - 0.5;
            QColor col = scaled(base, 1.0 + 0.12 * large * calm + 0.05 * mid + 0.02 * fine);
            // yellowing towards the edges, and a few mottled stains
            col =
                mix(col, aged, std::clamp(smoothstep(0.55, 1.0, edge) * 0.55 + large * 0.4 * calm, 0.0, 0.7));
            const double stain = std::max(0.0, fbm(px, py, stainScale, 4, seed + 120) - 0.13) * calm;
            col = mix(col, QColor(170, 124, 66), std::min(0.35, stain * 2.2));
            // burnt border: singed brown fading in, charred at the very edge
            const double wob = fbm(px, py, 9, 3, seed + 200) * 5.0 + fbm(px, py, 40, 2, seed + 230) * 6.0;
            const double t = std::clamp((d + wob) / burnWidth, 0.0, 1.0);
            col = mix(col, QColor(160, 104, 48), std::pow(1.0 - t, 1.6));
            col = mix(col, QColor(92, 50, 20), std::pow(1.0 - t, 3.0));
            col = mix(col, QColor(34, 16, 6), smoothstep(0.3, 0.0, t));
            row[x] = col.rgba();
        }
    }

    Paint p(c);
    p.save();
    p.setClipPath(sheet);
    p.drawImage(sheetR, paper);

    // fibres, sparse in the middle
    Rng rng(seed);
    const int fibres = int(w * h / 220);
    for (int i = 0; i < fibres; ++i) {
        // The vertical place is drawn first: the shipped frames were made that way.
        const double y = rng.range(0, h);
        const double x = rng.range(0, w);
        const QPointF a(x, y);
        const double len = rng.range(4, 14), ang = rng.range(0, std::numbers::pi);
        const QPointF d(std::cos(ang) * len, std::sin(ang) * len);
        const double bend = rng.range(-2.5, 2.5);
        const double edge =
            std::max(std::abs(a.x() - w / 2.0) / (w / 2.0), std::abs(a.y() - h / 2.0) / (h / 2.0));
        const double alpha = (0.04 + 0.08 * edge) * rng.range(0.5, 1.0);
        QPainterPath f;
        f.moveTo(a);
        f.quadTo(a + d / 2 + QPointF(-d.y(), d.x()) / len * bend, a + d);
        const bool light = rng.next() < 0.5;
        p.strokePath(f, QPen(withAlpha(light ? QColor(255, 250, 232) : QColor(130, 92, 46), alpha),
                             rng.range(0.3, 0.6)));
    }
    p.restore();

    const QColor ink(70, 38, 16);
    const QColor red(150, 40, 24);
    const QColor paperLight(238, 222, 184);
    const double bi = burnWidth + 3; // outer rule

    // inked double rule, the inner one in faded red
    const QRectF outer = sheetR.adjusted(bi, bi, -bi, -bi);
    const double gap = 6.5;
    const QRectF inner = sheetR.adjusted(bi + gap, bi + gap, -bi - gap, -bi - gap);
    p.strokePath(notchedRect(outer, notch), QPen(withAlpha(ink, 0.85), 1.4));
    p.strokePath(notchedRect(inner, notch - 2), QPen(withAlpha(red, 0.6), 0.8));
    // a running wave between the rules, with a dot in every bend
    {
        const double m = bi + gap / 2;
        const double from = bi + notch + 20;
        auto wave = [&](QPointF start, QPointF dir, QPointF side, double length) {
            const double period = 9.0;
            const int n = int(length / period);
            if (n < 2)
                return;
            const double step = length / n;
            QPainterPath path;
            path.moveTo(start);
            for (int i = 0; i < n; ++i) {
                const QPointF a = start + dir * (i * step);
                const double sgn = (i % 2) ? -1 : 1;
                path.cubicTo(a + dir * (step * 0.3) + side * (sgn * 2.2),
                             a + dir * (step * 0.7) + side * (sgn * 2.2), a + dir * step);
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(ink, 0.55));
                p.drawEllipse(a + dir * (step * 0.5) - side * (sgn * 1.6), 0.6, 0.6);
            }
            p.strokePath(path, QPen(withAlpha(ink, 0.55), 0.6));
        };
        wave(QPointF(from, m), QPointF(1, 0), QPointF(0, 1), w - 2 * from);
        wave(QPointF(from, h - m), QPointF(1, 0), QPointF(0, -1), w - 2 * from);
        wave(QPointF(m, from), QPointF(0, 1), QPointF(1, 0), h - 2 * from);
        wave(QPointF(w - m, from), QPointF(0, 1), QPointF(-1, 0), h - 2 * from);
    }
    for (int corner = 0; corner < 4; ++corner) {
        const double sx = (corner & 1) ? -1 : 1, sy = (corner & 2) ? -1 : 1;
        const QPointF k((corner & 1) ? w - bi : bi, (corner & 2) ? h - bi : bi);
        rosette(p, k + QPointF(sx * (notch * 0.5 + 2), sy * (notch * 0.5 + 2)), std::min(7.0, notch * 0.5),
                ink);
        // small tendrils running along the rules from the notch
        for (int axis = 0; axis < 2; ++axis) {
            const QPointF dir = axis ? QPointF(0, sy) : QPointF(sx, 0);
            const QPointF side = axis ? QPointF(sx, 0) : QPointF(0, sy);
            const QPointF a = k + dir * (notch + 3) + side * 1.8;
            QPainterPath t;
            t.moveTo(a);
            t.cubicTo(a + dir * 5 + side * 4, a + dir * 10 + side * 3, a + dir * 13 + side * 1.2);
            p.strokePath(t, QPen(withAlpha(ink, 0.7), 0.8, Qt::SolidLine, Qt::RoundCap));
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(ink, 0.7));
            p.drawEllipse(a + dir * 16 + side * 1.6, 0.9, 0.9);
        }
    }
    inkDiamond(p, QPointF(w / 2.0, h - bi - gap / 2), 5.0, ink, paperLight);
    inkDiamond(p, QPointF(bi + gap / 2, h / 2.0), 5.0, ink, paperLight);
    inkDiamond(p, QPointF(w - bi - gap / 2, h / 2.0), 5.0, ink, paperLight);

    // title band across the top, dark leather in a thin gold trim
    const double bandH = std::clamp(h / 12.0, 20.0, 28.0);
    const double bandInset = bi + notch + 10;
    const QRectF band(bandInset, bi + 2, w - 2 * bandInset, bandH);
    {
        const QPainterPath shape = notchedRect(band, 5);
        p.fillPath(shape.translated(0.8, 1.6), withAlpha(QColor(60, 30, 8), 0.4));
        p.fillPath(shape, QColor(34, 18, 8));
        const QPainterPath trimP = inset(band, 5, 1.0);
        fillMetal(p, trimP, kGold, band.topLeft(), band.bottomLeft());
        const QPainterPath leather = inset(band, 5, 2.6);
        QLinearGradient g(0, band.top(), 0, band.bottom());
        g.setColorAt(0.0, QColor(110, 40, 24));
        g.setColorAt(0.5, QColor(76, 22, 12));
        g.setColorAt(1.0, QColor(44, 12, 6));
        p.fillPath(leather, g);
        texture(p, leather, grainTexture(w, h, 3.0, 0.35, seed + 300), 0.4);
        bevel(p, leather, -1.0, 0.2, 0.6);
        const QPainterPath tool = inset(band, 5, 4.8);
        p.strokePath(tool, QPen(withAlpha(kGold.mid, 0.4), 0.6, Qt::DashLine));
        for (QPointF at :
             {QPointF(band.left() + 8, band.center().y()), QPointF(band.right() - 8, band.center().y())})
            rivet(p, at, 2.3, kGold);
    }

    // the sheet's cut edge: a thin charred line
    p.strokePath(sheet, QPen(QColor(28, 12, 4), 1.2));
    if (print)
        print(p);
    p.end();
    return finish(c, QColor(28, 12, 4));
}

// ------------------------------------------------------------ flag table

// The NPC flag dialog prints its flags beside its check boxes. The window
// places box i (0 .. 15) at x 29, y 76 + 23 i, 15 x 15 pixels. The style draws
// a 14 pixel square at the top left of that place, so each row of the table,
// 23 pixels high, has its middle 7 pixels below the top of its box. The rules
// fall on pixel centres to stay sharp.
constexpr int kFlagsW = 640, kFlagsH = 520;
constexpr int kFlagBoxLeft = 29, kFlagBoxTop = 76, kFlagBoxSize = 15, kFlagPitch = 23;
constexpr double kFlagRowTop = kFlagBoxTop + 7 - kFlagPitch / 2.0;
// Column edges: the boxes, "Bit", "Flag", "Comment".
constexpr std::array<double, 5> kFlagColumns{24.5, 47.5, 113.5, 213.5, 615.5};
// The GO ball at the bottom right; the sentence stands to its left.
const QRect kFlagsGo(568, 450, 42, 42);

struct FlagRow {
    const char* bit;
    const char* flag;
    const char* comment;
};

const std::array<FlagRow, 16> kFlagRows{{
    {"1", "Gossip", "If creature has more gossip options, add this flag to bring up a menu."},
    {"2", "Quest Giver", "Any creature giving or taking quests needs to have this flag."},
    {"16", "Trainer", "Allows the creature to have a trainer list to teach spells"},
    {"128", "Vendor", "Any creature selling items needs to have this flag."},
    {"4096", "Repairer", "Creatures with this flag can repair items."},
    {"8192", "Flight Master", "Any creature serving as fly master has this."},
    {"16384", "Spirit Healer",
     "Makes the creature invisible to alive characters and has the resurrect function."},
    {"32768", "Spirit Guide", ""},
    {"65536", "Innkeeper", "Creatures with this flag can set hearthstone locations."},
    {"131072", "Banker", "Creatures with this flag can show the bank"},
    {"262144", "Petitioner", ""},
    {"524288", "Tabard Designer", "Allows the designing of guild tabards."},
    {"1048576", "Battlemaster", "Creatures with this flag port players to battlegrounds."},
    {"2097152", "Auctioneer", "Allows creature to display auction list."},
    {"4194304", "Stable Master", "Has the option to stable pets for hunters."},
    {"268435456", "Guard", "Creatures with this flag act as guards in cities."},
}};

const char* const kFlagsHint =
    "So if you want an NPC that is a quest giver, a vendor, and can repair you just check "
    "the specific checkbox for that purpose.";

QFont fontOf(const char* family, int pixelSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Prints one line as filled outlines, so that it comes out the same at every
// scale. anchor says which point of the line stands at x: 0 its left end, 0.5
// its middle, 1 its right end; the capitals are centred on middle.
void printLine(QPainter& p, const QString& text, const QFont& font, double x, double middle,
               const QColor& colour, double anchor = 0)
{
    const QFontMetricsF m(font);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const double left = x - anchor * m.horizontalAdvance(text);
    p.fillPath(path.translated(left, middle + m.capHeight() / 2), colour);
}

// Splits text at the blank that makes its two lines most nearly equal.
std::pair<QString, QString> twoLines(const QString& text, const QFont& font)
{
    const QFontMetricsF m(font);
    qsizetype best = -1;
    double bestWidth = 0;
    for (qsizetype i = text.indexOf(u' '); i >= 0; i = text.indexOf(u' ', i + 1)) {
        const double width =
            std::max(m.horizontalAdvance(text.left(i)), m.horizontalAdvance(text.mid(i + 1)));
        if (best < 0 || width < bestWidth)
            best = i, bestWidth = width;
    }
    return {text.left(best), text.mid(best + 1)};
}

void printFlagTable(QPainter& p)
{
    const QColor ink(44, 24, 10);
    const QColor rule(70, 38, 16);
    const QColor hint(22, 58, 186);
    const QFont heading = fontOf("Liberation Serif", 14, true);
    const QFont flag = fontOf("Liberation Sans", 11, true);
    const QFont text = fontOf("Liberation Sans", 11, false);
    const QFont hintFont = fontOf("Liberation Sans", 12, true);
    const double left = kFlagColumns.front(), right = kFlagColumns.back();
    const double top = kFlagRowTop - kFlagPitch, bottom = kFlagRowTop + kFlagPitch * double(kFlagRows.size());

    // heading row on a darker tint, every second row lightly shaded
    p.fillRect(QRectF(left, top, right - left, kFlagPitch), withAlpha(QColor(170, 124, 66), 0.28));
    for (std::size_t i = 1; i < kFlagRows.size(); i += 2)
        p.fillRect(QRectF(left, kFlagRowTop + kFlagPitch * double(i), right - left, kFlagPitch),
                   withAlpha(QColor(190, 150, 96), 0.14));

    // rules: a frame, a double rule under the headings, thin lines between the rows
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(rule, 0.8), 1.0));
    p.drawRect(QRectF(left, top, right - left, bottom - top));
    p.drawLine(QPointF(left, kFlagRowTop - 2), QPointF(right, kFlagRowTop - 2));
    p.drawLine(QPointF(left, kFlagRowTop), QPointF(right, kFlagRowTop));
    p.setPen(QPen(withAlpha(rule, 0.35), 0.6));
    for (std::size_t i = 1; i < kFlagRows.size(); ++i) {
        const double y = kFlagRowTop + kFlagPitch * double(i);
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    p.setPen(QPen(withAlpha(rule, 0.6), 0.8));
    for (std::size_t c = 1; c + 1 < kFlagColumns.size(); ++c)
        p.drawLine(QPointF(kFlagColumns[c], top), QPointF(kFlagColumns[c], bottom));

    // headings, then one row per flag: the value right-aligned, the name, the comment
    const double headingMiddle = top + kFlagPitch / 2.0 - 1;
    printLine(p, u"Bit"_qs, heading, (kFlagColumns[1] + kFlagColumns[2]) / 2, headingMiddle, ink, 0.5);
    printLine(p, u"Flag"_qs, heading, kFlagColumns[2] + 6, headingMiddle, ink);
    printLine(p, u"Comment"_qs, heading, kFlagColumns[3] + 6, headingMiddle, ink);
    for (std::size_t i = 0; i < kFlagRows.size(); ++i) {
        const double middle = kFlagRowTop + kFlagPitch * (double(i) + 0.5);
        const FlagRow& row = kFlagRows[i];
        printLine(p, QString::fromLatin1(row.bit), text, kFlagColumns[2] - 6, middle, ink, 1);
        printLine(p, QString::fromLatin1(row.flag), flag, kFlagColumns[2] + 6, middle, ink);
        printLine(p, QString::fromLatin1(row.comment), text, kFlagColumns[3] + 6, middle, ink);
    }

    // the hint in blue, in two lines beside the GO ball
    const auto [first, second] = twoLines(QString::fromLatin1(kFlagsHint), hintFont);
    const double middle = kFlagsGo.center().y() + 0.5;
    const double x = kFlagColumns.front() + 6;
    printLine(p, first, hintFont, x, middle - 8, hint);
    printLine(p, second, hintFont, x, middle + 8, hint);
}

// ------------------------------------------------------------------ output

bool save(const QImage& img, const QString& folder, const QString& file)
{
    const QString path = QDir(folder).filePath(file);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(file), img.width(), img.height());
    return true;
}

std::uint32_t seedOf(const QString& name)
{
    std::uint32_t h = 2166136261u;
    for (QChar ch : name) {
        h ^= ch.unicode();
        h *= 16777619u;
    }
    return h & 0xffffu;
}

// The picture with its cut-out ground replaced by a dark steel backdrop, lighter in the middle.
QImage onDarkGround(const QImage& drawn)
{
    const QImage picture = drawn.convertToFormat(QImage::Format_RGB32);
    QImage out(picture.size(), QImage::Format_RGB32);
    {
        QPainter p(&out);
        QRadialGradient glow(out.width() / 2.0, out.height() * 0.45, out.width() * 0.7);
        glow.setColorAt(0, QColor(58, 62, 72));
        glow.setColorAt(1, QColor(14, 15, 19));
        p.fillRect(out.rect(), glow);
    }
    for (int y = 0; y < out.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((from[x] & 0xffffffu) != (kCut & 0xffffffu))
                to[x] = from[x];
        }
    }
    // Stored like the other pictures, as 24-bit colour.
    return out.convertToFormat(drawn.format());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [FILE=WIDTHxHEIGHT ...]\n", argv[0]);
        return 2;
    }
    drawWithoutDisplay();
    QGuiApplication app(argc, argv);
    if (!addLiberationFonts(
            {"LiberationSerif-Bold.ttf", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}))
        return 1;
    QString folder;
    if (!makeOutputFolder(argv[1], folder))
        return 1;

    std::vector<std::pair<QString, QSize>> frames;
    for (const FrameSize& f : kFrames)
        frames.emplace_back(QString::fromLatin1(f.file), QSize(f.width, f.height));
    static const QRegularExpression arg(QStringLiteral("^([^=]+\\.png)=(\\d+)x(\\d+)$"));
    for (int i = 2; i < argc; ++i) {
        const auto m = arg.match(QString::fromLocal8Bit(argv[i]));
        if (!m.hasMatch()) {
            std::fprintf(stderr, "not FILE.png=WIDTHxHEIGHT: %s\n", argv[i]);
            return 2;
        }
        frames.emplace_back(m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
    }

    int failures = 0;
    const QImage mainMenu = drawMain();
    for (const QRect& r : kMenuButtons)
        if (!opaqueOver(mainMenu, r))
            std::fprintf(stderr, "main.png: button at %d,%d is cut\n", r.x(), r.y()), ++failures;
    if (!opaqueOver(mainMenu, kMenuExit) || !opaqueOver(mainMenu, kMenuLabel))
        std::fprintf(stderr, "main.png: exit ornament or title label is cut\n"), ++failures;
    failures += !save(mainMenu, folder, QStringLiteral("main.png"));

    // The welcome window has a title bar and no shape: its scorpion stands on a dark ground.
    const QImage welcome = onDarkGround(drawWelcome());
    for (const QRect& r : {kWelcomeGo, kWelcomeName, kWelcomeVersion})
        if (!opaqueOver(welcome, r))
            std::fprintf(stderr, "welcome.png: place at %d,%d is cut\n", r.x(), r.y()), ++failures;
    failures += !save(welcome, folder, QStringLiteral("welcome.png"));

    for (const auto& [file, size] : frames) {
        if (size.width() < 60 || size.height() < 60) {
            std::fprintf(stderr, "%s: too small for a frame\n", qPrintable(file));
            ++failures;
            continue;
        }
        const QImage sheet = drawParchment(size.width(), size.height(), seedOf(file));
        failures += !save(hasTitleBar(file) ? onDarkGround(sheet) : sheet, folder, file);
    }

    // The NPC flag dialog: its table under the title band, the boxes and the GO ball on the sheet.
    const QString flagsFile = u"npcflags.png"_qs;
    const QImage flags = onDarkGround(drawParchment(kFlagsW, kFlagsH, seedOf(flagsFile), printFlagTable));
    for (std::size_t i = 0; i < kFlagRows.size(); ++i) {
        const QRect box(kFlagBoxLeft, kFlagBoxTop + kFlagPitch * int(i), kFlagBoxSize, kFlagBoxSize);
        if (!opaqueOver(flags, box))
            std::fprintf(stderr, "npcflags.png: box %zu is cut\n", i + 1), ++failures;
    }
    if (!opaqueOver(flags, kFlagsGo))
        std::fprintf(stderr, "npcflags.png: the GO ball is cut\n"), ++failures;
    failures += !save(flags, folder, flagsFile);

    // The quest flag dialogs' tables, printed black on white beside their boxes.
    for (const auto& [file, table] : drawFlagTables(failures))
        failures += !save(table, folder, file);
    return failures ? 1 : 0;
}
