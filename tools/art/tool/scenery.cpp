/*
 * Paints whole backgrounds, some larger set pieces and a fish tank out of the helpers in props.h.
 * habitat() works from back to front: sky or wall first, then distant things, then the ground at
 * gy and small details on it, so that the ground hides the feet of what stands behind. Places and
 * sizes come from loop indexes and fractions of the picture, never from random numbers, so the
 * same arguments give the same picture. drawAquarium() instead uses fixed coordinates of its own,
 * scaled to the box, and gets its fish from the Art object through swimmingFish().
 */
#include "scenery.h"

#include "art.h"
#include "props.h"

#include <QLinearGradient>
#include <QtMath>

#include <cmath>
#include <vector>

namespace art {
namespace {

// Called like a function to wash a colour out towards white: k = 0 leaves it as it is, 1 gives
// white. Outlines stay in full ink, and sun() and fenceRun() keep their full colours, as they take
// no Soft.
struct Soft {
    double k;
    QColor operator()(QColor c) const { return mix(c, Qt::white, k); }
};

// A closed ground shape whose sides and bottom lie 10 pixels outside the picture, so only the wavy
// top shows a line. waves is the number of full waves across w and phase, in radians, shifts them;
// the top strays from y by up to amp both ways.
QPainterPath wavyGround(double w, double h, double y, double amp, double waves, double phase) {
    QPainterPath g;
    g.moveTo(-10, h + 10);
    g.lineTo(-10, y);
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        const double x = -10 + (w + 20) * i / n;
        g.lineTo(x, y + amp * std::sin(phase + x / w * waves * 2 * M_PI));
    }
    g.lineTo(w + 10, h + 10);
    g.closeSubpath();
    return g;
}

void acacia(QPainter& p, QPointF foot, double h, double line, Soft s) {
    QPainterPath trunk;
    trunk.moveTo(foot.x() - h * 0.04, foot.y());
    trunk.quadTo(foot.x() - h * 0.02, foot.y() - h * 0.5, foot.x() - h * 0.18, foot.y() - h * 0.78);
    trunk.lineTo(foot.x() - h * 0.1, foot.y() - h * 0.8);
    trunk.quadTo(foot.x(), foot.y() - h * 0.62, foot.x() + h * 0.16, foot.y() - h * 0.8);
    trunk.lineTo(foot.x() + h * 0.22, foot.y() - h * 0.78);
    trunk.quadTo(foot.x() + h * 0.04, foot.y() - h * 0.5, foot.x() + h * 0.05, foot.y());
    trunk.closeSubpath();
    ink(p, trunk, s(pal::brown), line);
    QPainterPath crown;
    crown.addEllipse(QPointF(foot.x() - h * 0.2, foot.y() - h * 0.86), h * 0.3, h * 0.1);
    crown.addEllipse(QPointF(foot.x() + h * 0.22, foot.y() - h * 0.86), h * 0.3, h * 0.1);
    crown.addEllipse(QPointF(foot.x(), foot.y() - h * 0.93), h * 0.32, h * 0.1);
    crown.setFillRule(Qt::WindingFill);
    ink(p, crown.simplified(), s(mix(pal::green, pal::darkGreen, 0.35)), line);
}

void pine(QPainter& p, QPointF foot, double h, double line, Soft s, QColor c) {
    inkRoundRect(p, QRectF(foot.x() - h * 0.06, foot.y() - h * 0.22, h * 0.12, h * 0.24), h * 0.02, s(pal::brown), line);
    // Tiers go from top to bottom, so each lower one overlaps the one above: the second starts at
    // 0.76 h, well above the first one's bottom at 0.5 h. The half-widths grow from 0.2 h to 0.34
    // h, and the last tier hides the trunk's top.
    for (int i = 0; i < 3; ++i) {
        const double top = foot.y() - h * (1.0 - i * 0.24);
        const double bottom = foot.y() - h * (0.5 - i * 0.16) ;
        const double half = h * (0.2 + i * 0.07);
        QPainterPath t;
        t.moveTo(foot.x(), top);
        t.quadTo(foot.x() + half * 0.5, top + (bottom - top) * 0.55, foot.x() + half, bottom);
        t.quadTo(foot.x(), bottom + h * 0.04, foot.x() - half, bottom);
        t.quadTo(foot.x() - half * 0.5, top + (bottom - top) * 0.55, foot.x(), top);
        ink(p, t, s(c), line);
    }
}

// The leaf is drawn along the x axis and the painter turned, so angleDeg 0 points right and, as y
// grows downwards, 90 points down.
void leaf(QPainter& p, QPointF base, double len, double angleDeg, QColor c, double line) {
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
    l.cubicTo(len * 0.3, -len * 0.32, len * 0.8, -len * 0.28, len, 0);
    l.cubicTo(len * 0.8, len * 0.28, len * 0.3, len * 0.32, 0, 0);
    ink(p, l, c, line);
    inkLine(p, QPointF(len * 0.08, 0), QPointF(len * 0.8, 0), darker(c, 0.25), line * 0.7);
    p.restore();
}

// An iceberg standing on the sea at `base`: `outline` runs from its left foot
// over its peaks to its right foot, each point (x, height above the base).
// Lit icy white on the left, a darker blue shade from its highest peak down
// the right.
void iceberg(QPainter& p, double base, const std::vector<QPointF>& outline, double line, Soft s) {
    // outline must hold at least one point, since its highest and last points are read below.
    QPainterPath berg;
    size_t top = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const QPointF at(outline[i].x(), base - outline[i].y());
        i ? berg.lineTo(at) : berg.moveTo(at);
        if (outline[i].y() > outline[top].y()) top = i;
    }
    berg.closeSubpath();
    // Filled without a line, shaded through a clip and outlined last; an earlier line would lose
    // its inner half to the shade.
    ink(p, berg, s(QColor(0xee, 0xf8, 0xfd)), 0);
    p.save();
    p.setClipPath(berg);
    const QPointF peak(outline[top].x(), base - outline[top].y());
    const double foot = outline.back().x();
    QPainterPath shade;
    shade.moveTo(peak);
    // The shade's left edge is a bent ridge: for a peak at x 100, height 50 and a right foot at
    // 200 it goes out to 112 at height 27.5 and back to 95 just below the base. Its other corners
    // overshoot the berg and are cut off by the clip.
    shade.lineTo(peak.x() + (foot - peak.x()) * 0.12, base - outline[top].y() * 0.55);
    shade.lineTo(peak.x() - (foot - peak.x()) * 0.05, base + 2);
    shade.lineTo(foot + 10, base + 2);
    shade.lineTo(foot + 10, peak.y() - 10);
    shade.closeSubpath();
    ink(p, shade, s(QColor(0xa9, 0xd4, 0xec)), 0);
    p.restore();
    ink(p, berg, Qt::NoBrush, line);
}

void barn(QPainter& p, QPointF foot, double w, double line, Soft s) {
    const double h = w * 0.8;
    QPainterPath body;
    body.moveTo(foot.x() - w / 2, foot.y());
    body.lineTo(foot.x() - w / 2, foot.y() - h * 0.55);
    body.lineTo(foot.x() - w * 0.3, foot.y() - h * 0.85);
    body.lineTo(foot.x(), foot.y() - h);
    body.lineTo(foot.x() + w * 0.3, foot.y() - h * 0.85);
    body.lineTo(foot.x() + w / 2, foot.y() - h * 0.55);
    body.lineTo(foot.x() + w / 2, foot.y());
    body.closeSubpath();
    ink(p, body, s(pal::red), line);
    QPainterPath roof;
    roof.moveTo(foot.x() - w * 0.56, foot.y() - h * 0.52);
    roof.lineTo(foot.x() - w * 0.32, foot.y() - h * 0.88);
    roof.lineTo(foot.x(), foot.y() - h * 1.04);
    roof.lineTo(foot.x() + w * 0.32, foot.y() - h * 0.88);
    roof.lineTo(foot.x() + w * 0.56, foot.y() - h * 0.52);
    // The roof is one open line stroked twice, ink at 3.2 line and white at 1.4 line on top, which
    // leaves a dark edge of 0.9 line on both sides.
    QPen pen(pal::ink, line * 3.2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);
    QPen pen2(s(pal::white), line * 1.4);
    pen2.setJoinStyle(Qt::RoundJoin);
    pen2.setCapStyle(Qt::RoundCap);
    p.setPen(pen2);
    p.drawPath(roof);
    p.restore();
    const QRectF door(foot.x() - w * 0.2, foot.y() - h * 0.46, w * 0.4, h * 0.46);
    inkRoundRect(p, door, 2, s(pal::white), line);
    // The panel is inset at the top and sides but not at the bottom, so the white frame stays open
    // at the ground. The two crossing boards below run between this panel's corners.
    inkRoundRect(p, door.adjusted(line * 1.5, line * 1.5, -line * 1.5, 0), 1, s(darker(pal::red, 0.15)), line * 0.6);
    inkLine(p, door.topLeft() + QPointF(line * 1.5, line * 1.5), door.bottomRight() - QPointF(line * 1.5, 0), s(pal::white), line);
    inkLine(p, door.topRight() + QPointF(-line * 1.5, line * 1.5), door.bottomLeft() + QPointF(line * 1.5, 0), s(pal::white), line);
    inkRoundRect(p, QRectF(foot.x() - w * 0.1, foot.y() - h * 0.78, w * 0.2, h * 0.16), 2, s(pal::yellow), line);
}

}  // namespace

// The front face rises from 0.38 w on the left to 0.62 w on the right. The paler top face shares
// that sloping edge, and its back corner sets the full height at 0.7 w.
void cheese(QPainter& p, QPointF foot, double w, double line, double soft) {
    const Soft s{soft};
    QPainterPath c;
    c.moveTo(foot.x() - w / 2, foot.y());
    c.lineTo(foot.x() - w / 2, foot.y() - w * 0.38);
    c.lineTo(foot.x() + w / 2, foot.y() - w * 0.62);
    c.lineTo(foot.x() + w / 2, foot.y());
    c.closeSubpath();
    ink(p, c, s(pal::yellow), line);
    QPainterPath top;
    top.moveTo(foot.x() - w / 2, foot.y() - w * 0.38);
    top.lineTo(foot.x() + w / 2, foot.y() - w * 0.62);
    top.lineTo(foot.x() + w * 0.2, foot.y() - w * 0.7);
    top.closeSubpath();
    ink(p, top, s(mix(pal::yellow, Qt::white, 0.4)), line);
    for (const QPointF& d : {QPointF(-0.25, -0.15), QPointF(0.12, -0.3), QPointF(0.3, -0.1), QPointF(-0.02, -0.08)})
        inkEllipse(p, QPointF(foot.x() + d.x() * w, foot.y() + d.y() * w), w * 0.07, w * 0.06, s(pal::orange), line * 0.6);
}


// c is the middle of the flat ellipse, 0.14 w high. It is translucent and would tint what lies
// under it, so it must be drawn before the figure that stands on it.
void groundShadow(QPainter& p, QPointF c, double w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x1a, 0x10, 50));
    p.drawEllipse(c, w / 2, w * 0.07);
    p.restore();
}

// Fills the area from (0, 0) to size, with gy as the ground line. Ground, hills and leaves run
// past the edges so that their outer outlines do not show; cutting them off is left to the
// painter's clip or the picture's border.
void habitat(QPainter& p, QSizeF size, Habitat h, double gy, double line, double soft) {
    const Soft s{soft};
    const double w = size.width(), H = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (h) {
    case Habitat::Meadow:
    case Habitat::Farm:
    case Habitat::Forest: {
        // The sky goes 20 pixels below gy because the ground's wave dips under that line and would
        // otherwise leave a gap.
        skyGradient(p, QRectF(0, 0, w, gy + 20), s(QColor(0x6c, 0xbd, 0xe4)), s(QColor(0xd8, 0xf0, 0xfa)));
        sun(p, QPointF(w * 0.13, H * 0.12), w * 0.065, line);
        cloud(p, QPointF(w * 0.58, H * 0.1), w * 0.26, line);
        cloud(p, QPointF(w * 0.9, H * 0.25), w * 0.18, line);
        // hill() puts the ellipse's middle at its rectangle's bottom, here gy + 0.13 H, and the
        // ground drawn later covers everything below the ground line.
        hill(p, QRectF(-w * 0.25, gy - H * 0.17, w * 0.85, H * 0.3), s(mix(pal::green, Qt::white, 0.35)), line);
        hill(p, QRectF(w * 0.42, gy - H * 0.12, w * 0.85, H * 0.3), s(mix(pal::green, Qt::white, 0.2)), line);
        if (h == Habitat::Forest) {
            for (int i = 0; i < 6; ++i) {
                const double x = w * (0.04 + i * 0.19);
                // (i * 7) % 3 runs 0, 1, 2, so the heights repeat 0.42, 0.50 and 0.58 of H, while
                // i % 2 alternates the green.
                pine(p, QPointF(x, gy + 6), H * (0.42 + 0.08 * ((i * 7) % 3)), line, s, mix(pal::darkGreen, pal::green, 0.25 * (i % 2)));
            }
        }
        if (h == Habitat::Farm) {
            barn(p, QPointF(w * 0.84, gy + 4), w * 0.22, line, s);
            fenceRun(p, QPointF(-4, gy + 10), QPointF(w * 0.7, gy + 10), H * 0.09, w * 0.07, line);
        }
        ink(p, wavyGround(w, H, gy, H * 0.012, 1.5, 0.4), s(pal::green), line);
        for (int i = 0; i < 9; ++i) {
            const double x = w * (0.05 + 0.11 * i) + ((i * 37) % 11);
            // (i * 5) % 7 jumps 0, 5, 3, 1, 6, 4, 2 and so scatters neighbours in depth, between
            // 0.25 and about 0.76 of the ground.
            const double y = gy + (H - gy) * (0.25 + 0.6 * ((i * 5) % 7) / 7.0);
            if (i % 3 == 0) flower(p, QPointF(x, y - H * 0.03), H * 0.018, s(i % 2 ? pal::red : pal::pink), line * 0.8);
            else tuft(p, QPointF(x, y), H * 0.035, s(mix(pal::green, pal::darkGreen, 0.4)), line * 0.8);
        }
        break;
    }
    case Habitat::Savanna: {
        skyGradient(p, QRectF(0, 0, w, gy + 20), s(QColor(0xff, 0xc9, 0x6b)), s(QColor(0xff, 0xf0, 0xc8)));
        sun(p, QPointF(w * 0.8, H * 0.16), w * 0.08, line);
        cloud(p, QPointF(w * 0.3, H * 0.1), w * 0.22, line);
        hill(p, QRectF(-w * 0.1, gy - H * 0.08, w * 0.7, H * 0.2), s(QColor(0xe3, 0xb8, 0x6a)), line);
        acacia(p, QPointF(w * 0.86, gy + 4), H * 0.42, line, s);
        ink(p, wavyGround(w, H, gy, H * 0.01, 1.2, 1.0), s(QColor(0xd6, 0xc1, 0x4e)), line);
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.06 + 0.15 * i);
            const double y = gy + (H - gy) * (0.3 + 0.55 * ((i * 3) % 5) / 5.0);
            tuft(p, QPointF(x, y), H * 0.04, s(QColor(0xa9, 0x9a, 0x2e)), line * 0.8);
        }
        break;
    }
    case Habitat::Jungle: {
        skyGradient(p, QRectF(0, 0, w, H), s(QColor(0xa8, 0xdc, 0x8a)), s(QColor(0xdc, 0xf2, 0xc4)));
        // big leaves round the edges, vines from the top
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.12 + 0.26 * i);
            QPainterPath v;
            v.moveTo(x, -5);
            v.cubicTo(x + w * 0.05, H * 0.15, x - w * 0.05, H * 0.25, x + w * 0.01, H * (0.3 + 0.06 * (i % 2)));
            // ink() draws its lines in one colour only, so a green vine with a dark edge needs two
            // strokes, the wider one first.
            p.setPen(QPen(pal::ink, line * 2.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(v);
            p.setPen(QPen(s(pal::darkGreen), line * 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(v);
            const QPointF end = v.currentPosition();
            leaf(p, end, w * 0.08, 70 + 30 * (i % 2), s(pal::green), line);
            leaf(p, v.pointAtPercent(0.5), w * 0.07, 20 - 60 * (i % 2), s(pal::green), line);
        }
        for (int i = 0; i < 5; ++i) leaf(p, QPointF(-4, H * (0.25 + 0.15 * i)), w * 0.2, -25 + 14 * i, s(i % 2 ? pal::darkGreen : pal::green), line);
        // The angles mirror the left side, since 180 - (-25 + 14 i) is 205 - 14 i.
        for (int i = 0; i < 5; ++i) leaf(p, QPointF(w + 4, H * (0.2 + 0.15 * i)), w * 0.2, 205 - 14 * i, s(i % 2 ? pal::green : pal::darkGreen), line);
        ink(p, wavyGround(w, H, gy, H * 0.012, 1.5, 2.0), s(mix(pal::green, pal::darkGreen, 0.3)), line);
        for (int i = 0; i < 6; ++i) tuft(p, QPointF(w * (0.08 + 0.17 * i), gy + (H - gy) * (0.4 + 0.3 * (i % 2))), H * 0.04, s(pal::darkGreen), line * 0.8);
        break;
    }
    case Habitat::Ice: {
        skyGradient(p, QRectF(0, 0, w, gy), s(QColor(0x9f, 0xd6, 0xf0)), s(QColor(0xe6, 0xf6, 0xfc)));
        for (int i = 0; i < 14; ++i) {
            // Keeping only the fraction of i * 0.173 + 0.05 wraps the flakes round the width: i =
            // 5 lands at 0.915 w and i = 6 at 0.088 w. Heights jump in steps of 7 modulo 9.
            const QPointF c(w * ((i * 0.173 + 0.05) - std::floor(i * 0.173 + 0.05)), H * (0.05 + 0.3 * ((i * 7) % 9) / 9.0));
            inkEllipse(p, c, w * 0.011, w * 0.011, Qt::white, line * 0.5);
        }
        // icebergs floating on the far sea, one each side
        const double horizon = gy - H * 0.05;
        p.fillRect(QRectF(0, horizon, w, H), s(pal::blue));
        // The bases lie 0.012 H below the horizon, so the bergs stand in the water and not on its
        // edge. Each point's x is a share of the width, its height a share of H.
        iceberg(p, horizon + H * 0.012,
                {{-w * 0.03, 0}, {w * 0.03, H * 0.2}, {w * 0.1, H * 0.24}, {w * 0.17, H * 0.37}, {w * 0.25, H * 0.27}, {w * 0.3, H * 0.29}, {w * 0.38, 0}},
                line, s);
        iceberg(p, horizon + H * 0.012,
                {{w * 0.62, 0}, {w * 0.69, H * 0.22}, {w * 0.76, H * 0.26}, {w * 0.84, H * 0.42}, {w * 0.9, H * 0.3}, {w * 0.97, H * 0.33}, {w * 1.04, 0}},
                line, s);
        for (int i = 0; i < 5; ++i) {
            const double x = w * (0.1 + 0.2 * i);
            inkLine(p, QPointF(x, gy - H * 0.025), QPointF(x + w * 0.06, gy - H * 0.025), s(pal::lightBlue), line);
        }
        QPainterPath floe;
        floe.moveTo(-10, H + 10);
        floe.lineTo(-10, gy + H * 0.03);
        floe.quadTo(w * 0.3, gy - H * 0.02, w * 0.55, gy + H * 0.02);
        floe.quadTo(w * 0.8, gy + H * 0.05, w + 10, gy + H * 0.01);
        floe.lineTo(w + 10, H + 10);
        floe.closeSubpath();
        ink(p, floe, Qt::white, line);
        p.save();
        p.setClipPath(floe);
        p.fillRect(QRectF(0, H - (H - gy) * 0.35, w, H), s(QColor(0xcf, 0xe9, 0xf5)));
        p.restore();
        break;
    }
    case Habitat::Sea: {
        skyGradient(p, QRectF(0, 0, w, gy), s(QColor(0x6c, 0xbd, 0xe4)), s(QColor(0xd8, 0xf0, 0xfa)));
        // the sun keeps to the left, clear of the seal's ball high on the right
        sun(p, QPointF(w * 0.15, H * 0.11), w * 0.07, line);
        cloud(p, QPointF(w * 0.5, H * 0.08), w * 0.24, line);
        const double sea = gy - H * 0.22;
        QLinearGradient g(0, sea, 0, gy);
        g.setColorAt(0, s(pal::blue));
        g.setColorAt(1, s(mix(pal::blue, pal::lightBlue, 0.6)));
        p.fillRect(QRectF(0, sea, w, H), g);
        inkLine(p, QPointF(-5, sea), QPointF(w + 5, sea), pal::ink, line);
        for (int i = 0; i < 6; ++i) {
            const double x = w * (0.05 + 0.17 * i), y = sea + (gy - sea) * (0.3 + 0.4 * (i % 2));
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + w * 0.03, y - H * 0.02, x + w * 0.06, y);
            wave.quadTo(x + w * 0.09, y - H * 0.02, x + w * 0.12, y);
            p.setPen(QPen(Qt::white, line, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        ink(p, wavyGround(w, H, gy, H * 0.015, 1.0, 0.0), s(QColor(0xf6, 0xdc, 0x9a)), line);
        for (int i = 0; i < 4; ++i)
            inkEllipse(p, QPointF(w * (0.12 + 0.26 * i), gy + (H - gy) * (0.5 + 0.3 * (i % 2))), w * 0.018, w * 0.012,
                       s(i % 2 ? pal::pink : pal::orange), line * 0.6);
        break;
    }
    case Habitat::Home: {
        p.fillRect(QRectF(0, 0, w, gy), s(QColor(0xff, 0xe9, 0xb8)));
        // wallpaper dots
        for (int y = 0; y * H * 0.1 < gy; ++y)
            for (int x = 0; x * w * 0.14 < w + 10; ++x) {
                // Odd rows shift by half a column, 0.07 w. The test below drops dots that would
                // come close to the skirting along the wall's foot, which is 0.03 H high.
                const QPointF c(w * 0.14 * x + (y % 2) * w * 0.07, H * 0.05 + H * 0.1 * y);
                if (c.y() < gy - H * 0.06) inkEllipse(p, c, w * 0.012, w * 0.012, s(QColor(0xff, 0xc9, 0x8a)), 0);
            }
        // the mouse's hole in the wall
        QPainterPath hole;
        hole.moveTo(w * 0.74, gy);
        hole.lineTo(w * 0.74, gy - H * 0.1);
        // Qt measures angles anticlockwise, so a sweep of -180 from 180 goes over the top, from
        // the left side's end at gy - 0.1 H to the same height on the right.
        hole.arcTo(QRectF(w * 0.74, gy - H * 0.2, w * 0.2, H * 0.2), 180, -180);
        hole.lineTo(w * 0.94, gy);
        hole.closeSubpath();
        ink(p, hole, pal::darkGrey, line);
        p.fillRect(QRectF(0, gy - H * 0.03, w, H * 0.03), s(pal::lightBrown));
        inkLine(p, QPointF(-5, gy - H * 0.03), QPointF(w + 5, gy - H * 0.03), pal::ink, line);
        QLinearGradient g(0, gy, 0, H);
        g.setColorAt(0, s(QColor(0xc9, 0x85, 0x4d)));
        g.setColorAt(1, s(QColor(0xd9, 0xa0, 0x66)));
        p.fillRect(QRectF(0, gy, w, H - gy), g);
        inkLine(p, QPointF(-5, gy), QPointF(w + 5, gy), pal::ink, line);
        for (int i = 1; i < 4; ++i) {
            const double y = gy + (H - gy) * i / 4.0;
            inkLine(p, QPointF(-5, y), QPointF(w + 5, y), s(QColor(0xa8, 0x6a, 0x3a)), line * 0.6);
        }
        break;
    }
    }
    p.restore();
}

// len is the fish's length across the picture: the drawing is laid out upright, len high, and then
// turned a quarter. -90 brings its lower end to the right and 90 to the left, so the art has to
// have its head at the bottom.
void swimmingFish(Art& art, QPainter& p, int n, QPointF c, double len, bool headRight) {
    const QString name = QStringLiteral("animals/fish%1").arg(n);
    const QRectF content = art.svgContent(name);
    const double aspect = content.width() / content.height();
    p.save();
    p.translate(c);
    p.rotate(headRight ? -90 : 90);
    art.drawContent(p, name, QRectF(-len * aspect / 2, -len / 2, len * aspect, len));
    p.restore();
}

// In the tank's own units of 148 by 122, so a caller has to scale it as drawAquarium() does. The
// line of 2.6 drawn round it covers 1.3 inwards, leaving 23.8 to 128.2 clear.
QRectF aquariumMouth() { return QRectF(22.5, 6, 107, 9.5); }

void drawAquarium(Art& art, QPainter& p, const QRectF& box, double water, int fish) {
    p.save();
    p.translate(box.topLeft());
    // From here on a unit is 1/148 of the box's width and 1/122 of its height; a box of other
    // proportions stretches the tank.
    p.scale(box.width() / 148.0, box.height() / 122.0);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = 2.6;
    // The game saves a fish whose left edge lies 24 to 104 pixels into the
    // aquarium, whatever its width (24 to 52). The mouth is cut so that the
    // opening shows in the pixel columns 24..127, its outline dark in the
    // columns 23 and 128: a lost fish always comes down over the wooden rim
    // or beside the tank, and even the narrowest fish still fits the opening
    // when its left edge is at 104. A wide fish saved near that end
    // overhangs the right rim; no mouth can avoid both.
    const QRectF glass(8.5, 14, 135, 95);       // the front pane
    const QRectF rim(5.5, 2.5, 141, 17);        // the frame's top face
    const QRectF opening = aquariumMouth();    // the mouth cut into it
    const QColor empty(0xe4, 0xf5, 0xfb);
    // inside of the tank
    QPainterPath inside;
    inside.addRoundedRect(glass, 6, 6);
    ink(p, inside, empty, 0);
    p.save();
    p.setClipPath(inside);
    // water, its full level just under the frame
    const double floor = 99;
    // water is a share from 0 to 1: full puts the surface at 28, below the frame that ends at 25,
    // half puts it at 63.5 and none at 99.
    const double level = floor - water * (floor - 28);
    if (water > 0) {
        QLinearGradient g(0, level, 0, floor);
        g.setColorAt(0, QColor(0x7f, 0xc8, 0xe8));
        g.setColorAt(1, QColor(0x3a, 0xa6, 0xcf));
        p.fillRect(QRectF(0, level, 148, 122), g);
        QPainterPath surface;
        surface.moveTo(0, level);
        for (int x = 0; x <= 148; x += 4) surface.lineTo(x, level + 1.6 * std::sin(x / 9.0));
        surface.lineTo(148, level + 5);
        surface.lineTo(0, level + 5);
        surface.closeSubpath();
        ink(p, surface, QColor(0xb6, 0xe3, 0xf3), 0);
        QPainterPath crest;
        // Follows the same points as the surface band but stays open, so only the wave itself gets
        // the dark line.
        crest.moveTo(0, level);
        for (int x = 0; x <= 148; x += 4) crest.lineTo(x, level + 1.6 * std::sin(x / 9.0));
        p.setPen(QPen(pal::navy, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(crest);
    }
    // sand, pebbles and two plants
    QPainterPath sand;
    sand.moveTo(0, 122);
    sand.lineTo(0, 97);
    sand.cubicTo(30, 90, 50, 99, 75, 95);
    sand.cubicTo(100, 91, 120, 98, 148, 94);
    sand.lineTo(148, 122);
    sand.closeSubpath();
    ink(p, sand, QColor(0xf6, 0xd8, 0x8e), 2);
    const auto weed = [&](double x, double h, double sway) {
        QPainterPath w;
        w.moveTo(x - 3, 98);
        w.cubicTo(x - 3 - sway, 98 - h * 0.4, x + sway, 98 - h * 0.7, x - sway * 0.3, 98 - h);
        w.cubicTo(x + 4 + sway, 98 - h * 0.7, x + 3 - sway, 98 - h * 0.4, x + 4, 98);
        w.closeSubpath();
        ink(p, w, pal::green, 1.8);
    };
    weed(22, 40, 6);
    weed(31, 28, -5);
    weed(127, 34, -6);
    weed(135, 22, 4);
    inkEllipse(p, QPointF(53, 99), 6, 4, pal::grey, 1.6);
    inkEllipse(p, QPointF(63, 101), 4, 3, pal::pink, 1.4);
    inkEllipse(p, QPointF(101, 99), 5, 3.5, pal::orange, 1.4);
    inkEllipse(p, QPointF(112, 101), 4, 3, pal::red, 1.4);
    // fish, each in its own place so that none overlaps
    struct Spot { int kind; double x, y, len; bool right; };
    // Listed in the order the tank fills: three fish show the first three entries.
    const Spot spots[] = {{2, 76, 70, 40, true}, {1, 38, 50, 30, false}, {3, 107, 47, 32, true},
                          {5, 52, 81, 28, false}, {4, 112, 78, 24, true}};
    for (int i = 0; i < fish && i < 5; ++i) {
        const Spot& s = spots[i];
        // In low water a fish is pushed down to keep its centre 0.42 of its length under the
        // surface. Half full, the first fish goes from 70 to 63.5 + 16.8 = 80.3; full, it stays at
        // 70.
        swimmingFish(art, p, s.kind, QPointF(s.x, std::max(s.y, level + s.len * 0.42)), s.len, s.right);
    }
    if (fish > 0) {
        // Bubbles appear only under water: with the level at 28 all three do, at 63.5 none.
        for (const QPointF& b : {QPointF(88, 57), QPointF(92, 47), QPointF(87, 38)})
            if (b.y() > level + 4) inkEllipse(p, b, 2.6, 2.6, QColor(0xe9, 0xf8, 0xff), 1.1);
    }
    // a shine on the glass
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    QPolygonF shine;
    shine << QPointF(15, 28) << QPointF(25, 28) << QPointF(13, 64) << QPointF(10, 64);
    p.drawPolygon(shine);
    QPolygonF shine2;
    shine2 << QPointF(31, 28) << QPointF(35, 28) << QPointF(25, 50) << QPointF(23, 50);
    p.drawPolygon(shine2);
    // Ends the clip to the glass before the outline is drawn, which would otherwise lose its outer
    // half.
    p.restore();
    ink(p, inside, Qt::NoBrush, line);
    // the wooden frame round the top: its front edge, its top face and the
    // mouth, through which one looks down into the tank
    const QColor wood = pal::lightBrown;
    // The front edge reaches down to 25 and the top face to 19.5, so a strip of 5.5 stays in view
    // as the frame's thickness.
    inkRoundRect(p, QRectF(rim.left(), 10, rim.width(), 15), 5, darker(wood, 0.22), line);
    inkRoundRect(p, rim, 7, wood, line);
    inkLine(p, QPointF(rim.left() + 6, rim.top() + 2.6), QPointF(rim.right() - 6, rim.top() + 2.6), mix(wood, Qt::white, 0.45), 1.4);
    const QColor depth = mix(QColor(0x9d, 0xd3, 0xe8), QColor(0x3a, 0x9c, 0xc8), water);
    QPainterPath mouth;
    mouth.addRoundedRect(opening, 4.5, 4.5);
    ink(p, mouth, depth, 0);
    p.save();
    p.setClipPath(mouth);
    // the far inner wall, in shadow
    p.fillRect(QRectF(opening.left(), opening.top(), opening.width(), 3.2), darker(depth, 0.2));
    p.restore();
    // The line comes last because the shadow band would cover its upper inner half.
    ink(p, mouth, Qt::NoBrush, line);
    // the wooden stand it sits on
    inkRoundRect(p, QRectF(5, 106, 142, 14.5), 5, wood, line);
    inkLine(p, QPointF(13, 113.5), QPointF(139, 113.5), darker(wood, 0.2), 1.4);
    p.restore();
}

}  // namespace art
