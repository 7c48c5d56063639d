/*
 * Draws the outlined shapes, props and lettering that pictures are built from, and makes shadow
 * and highlight images from a blurred alpha channel. Most props build a QPainterPath from
 * fractions of one size and pass it to ink(), so they scale with that size while the line width is
 * chosen apart. Overlapping parts of a shape are merged first, so that only the outer contour gets
 * a line. What is drawn later covers what came before, so the order of calls inside a prop is its
 * layering.
 */
#include "props.h"

#include "art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace art {

// Blends each channel in a straight line, alpha included: alpha 90 mixed halfway with an opaque
// colour gives about 172. t is not clamped, so callers keep it between 0 and 1.
QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor darker(QColor c, double amount) { return mix(c, QColor(0x2b, 0x1a, 0x10), amount); }

// The line is centred on the path, so half of w lies outside it; a shape that must stay within a
// box has to be inset by w / 2, as fenceInside() does. Passing Qt::NoBrush draws the outline
// alone.
void ink(QPainter& p, const QPainterPath& path, const QBrush& fill, double w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    // A Qt pen of width 0 still draws a hairline, so no outline needs Qt::NoPen.
    if (w > 0) {
        QPen pen(pal::ink, w);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(path);
    p.restore();
}

void inkEllipse(QPainter& p, QPointF c, double rx, double ry, const QBrush& fill, double w) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    ink(p, path, fill, w);
}

void inkRoundRect(QPainter& p, const QRectF& r, double radius, const QBrush& fill, double w) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    ink(p, path, fill, w);
}

void inkLine(QPainter& p, QPointF a, QPointF b, QColor c, double w) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

QFont comic(double pixelSize, bool italic) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setBold(true);
    f.setItalic(italic);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Each character becomes a path on a baseline at y = 0, the union of these paths is measured, and
// one scale then fits the whole text into the box. The box must be larger than the padding on both
// axes for the scale to stay positive.
void drawLettering(QPainter& p, const Lettering& l, const QRectF& box) {
    const QFont font = comic(l.size, l.italic);
    const QFontMetricsF fm(font);
    std::vector<QPainterPath> letters;
    double x = 0;
    int visible = 0;
    for (int i = 0; i < l.text.size(); ++i) {
        const QString ch = l.text.mid(i, 1);
        QPainterPath path;
        path.addText(x, 0, font, ch);
        // A space keeps its empty path and its advance but is not counted in visible, so the up
        // and down pattern carries on unbroken across words.
        if (!ch.trimmed().isEmpty()) {
            const QRectF b = path.boundingRect();
            // Qt applies the last call first: the letter's centre goes to the origin, the letter
            // is turned there and then moved back.
            QTransform t;
            t.translate(b.center().x(), b.center().y());
            if (l.tilt != 0) t.rotate(visible % 2 ? l.tilt : -l.tilt);
            t.translate(-b.center().x(), -b.center().y());
            path = t.map(path);
            if (l.bounce != 0) path.translate(0, visible % 2 ? l.bounce : -l.bounce);
            ++visible;
        }
        letters.push_back(path);
        x += fm.horizontalAdvance(ch);
    }
    QRectF all;
    for (const auto& path : letters) all = all.united(path.boundingRect());
    // The visible outline reaches a full outlineWidth beyond the letters, and the shadow gets half
    // of that again: a width of 6 with shadow reserves 9 on each side.
    const double pad = l.outlineWidth + (l.shadow ? l.outlineWidth * 0.5 : 0);
    // The cap of 1.0 means text is only ever shrunk. A union 364 wide in a box of 200 with pad 9
    // gives 182 / 364 = 0.5, if the height allows as much.
    const double k = std::min({1.0, (box.width() - 2 * pad) / all.width(), (box.height() - 2 * pad) / all.height()});
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.center());
    p.scale(k, k);
    p.translate(-all.center());
    // Dividing by k cancels the painter's scale. With k = 0.5 a width of 6 becomes 12 here and 6
    // again on the picture, which is what pad was reckoned with.
    const double ow = l.outlineWidth / k;
    if (l.shadow) {
        p.save();
        p.translate(ow * 0.25, ow * 0.55);
        QPen pen(QColor(0x2b, 0x1a, 0x10, 90), ow * 2);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(QColor(0x2b, 0x1a, 0x10, 90));
        // All letters go into one path because the colour is translucent: stroked one by one,
        // neighbouring letters would darken each other where they overlap.
        QPainterPath u;
        for (const auto& path : letters) u.addPath(path);
        p.drawPath(u);
        p.restore();
    }
    QPen pen(l.outline, ow * 2);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Every outline is drawn before any fill, so no letter's line can cover its neighbour. The
    // fills then hide the inner half of the stroke of ow * 2, leaving ow to be seen.
    for (const auto& path : letters) p.drawPath(path);
    p.setPen(Qt::NoPen);
    int n = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        // Spaces are passed over without using up a colour: with two colours, "A B" shows the
        // first and then the second.
        if (letters[i].isEmpty()) continue;
        const QColor c = l.colours.empty() ? pal::yellow : l.colours[n++ % l.colours.size()];
        p.setBrush(c);
        p.drawPath(letters[i]);
        // a little light on the upper part of each letter
        p.save();
        p.setClipPath(letters[i]);
        const QRectF b = letters[i].boundingRect();
        p.setBrush(mix(c, Qt::white, 0.28));
        p.drawEllipse(QRectF(b.left() - b.width() * 0.3, b.top() - b.height() * 0.62, b.width() * 1.6, b.height() * 0.9));
        p.restore();
    }
    p.restore();
}

void skyGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void cloud(QPainter& p, QPointF c, double w, double line) {
    QPainterPath path;
    const double h = w * 0.42;
    path.addEllipse(QPointF(c.x() - w * 0.26, c.y() + h * 0.12), w * 0.24, h * 0.36);
    path.addEllipse(QPointF(c.x() + w * 0.02, c.y() - h * 0.08), w * 0.27, h * 0.5);
    path.addEllipse(QPointF(c.x() + w * 0.28, c.y() + h * 0.1), w * 0.22, h * 0.38);
    path.addRoundedRect(QRectF(c.x() - w * 0.45, c.y() + h * 0.02, w * 0.9, h * 0.42), h * 0.21, h * 0.21);
    // Under the default odd-even rule the overlaps would become holes. With the winding rule they
    // count as inside, and simplified() turns the parts into one contour.
    path.setFillRule(Qt::WindingFill);
    ink(p, path.simplified(), Qt::white, line);
}

void sun(QPainter& p, QPointF c, double r, double line) {
    QPainterPath rays;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const double a1 = a - 0.13, a2 = a + 0.13;
        QPolygonF tri;
        tri << QPointF(c.x() + std::cos(a1) * r * 1.12, c.y() + std::sin(a1) * r * 1.12)
            << QPointF(c.x() + std::cos(a) * r * 1.55, c.y() + std::sin(a) * r * 1.55)
            << QPointF(c.x() + std::cos(a2) * r * 1.12, c.y() + std::sin(a2) * r * 1.12);
        rays.addPolygon(tri);
        rays.closeSubpath();
    }
    ink(p, rays, pal::orange, line);
    inkEllipse(p, c, r, r, pal::yellow, line);
    // a gentle light on the disc
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(c.x() - r * 0.3, c.y() - r * 0.32), r * 0.36, r * 0.24);
    p.restore();
}

void hill(QPainter& p, const QRectF& r, QColor fill, double line) {
    QPainterPath path;
    // The centre sits on r's bottom edge and the vertical radius is r's full height, so the top of
    // the ellipse touches r.top() while its lower half hangs below r. Something drawn later has to
    // cover that part.
    path.addEllipse(QPointF(r.center().x(), r.top() + r.height()), r.width() / 2, r.height());
    ink(p, path, fill, line);
}

void flower(QPainter& p, QPointF c, double r, QColor petals, double line) {
    // The stem is two lines, a wider ink one under a green one, which leaves an edge of line / 2
    // on both sides. It ends 3 r below c, so the flower stands there and not at c.
    inkLine(p, c, QPointF(c.x(), c.y() + r * 3), pal::ink, line + r * 0.5);
    inkLine(p, c, QPointF(c.x(), c.y() + r * 3), pal::darkGreen, r * 0.5);
    QPainterPath pet;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pet.addEllipse(QPointF(c.x() + std::cos(a) * r * 0.62, c.y() + std::sin(a) * r * 0.62), r * 0.5, r * 0.5);
    }
    pet.setFillRule(Qt::WindingFill);
    ink(p, pet.simplified(), petals, line);
    inkEllipse(p, c, r * 0.36, r * 0.36, pal::yellow, line * 0.8);
}

void tuft(QPainter& p, QPointF f, double h, QColor c, double line) {
    QPainterPath path;
    path.moveTo(f.x() - h * 0.45, f.y());
    path.quadTo(f.x() - h * 0.45, f.y() - h * 0.5, f.x() - h * 0.62, f.y() - h * 0.8);
    path.quadTo(f.x() - h * 0.2, f.y() - h * 0.55, f.x() - h * 0.12, f.y() - h * 0.3);
    path.quadTo(f.x() - h * 0.1, f.y() - h * 0.8, f.x() + h * 0.02, f.y() - h);
    path.quadTo(f.x() + h * 0.16, f.y() - h * 0.6, f.x() + h * 0.14, f.y() - h * 0.3);
    path.quadTo(f.x() + h * 0.3, f.y() - h * 0.62, f.x() + h * 0.6, f.y() - h * 0.76);
    path.quadTo(f.x() + h * 0.45, f.y() - h * 0.45, f.x() + h * 0.45, f.y());
    path.closeSubpath();
    ink(p, path, c, line);
}

// Exactly h tall from f: the crown's centre is 0.66 h up and its top puff adds 0.1 h and 0.24 h.
// The trunk is drawn first, so that the crown covers its flat end at 0.5 h.
void tree(QPainter& p, QPointF f, double h, double line) {
    const double w = h * 0.75;
    QPainterPath trunk;
    trunk.moveTo(f.x() - w * 0.11, f.y());
    trunk.quadTo(f.x() - w * 0.07, f.y() - h * 0.3, f.x() - w * 0.08, f.y() - h * 0.5);
    trunk.lineTo(f.x() + w * 0.08, f.y() - h * 0.5);
    trunk.quadTo(f.x() + w * 0.07, f.y() - h * 0.3, f.x() + w * 0.11, f.y());
    trunk.closeSubpath();
    ink(p, trunk, pal::brown, line);
    QPainterPath crown;
    const QPointF c(f.x(), f.y() - h * 0.66);
    crown.addEllipse(QPointF(c.x() - w * 0.24, c.y() + h * 0.06), w * 0.27, h * 0.22);
    crown.addEllipse(QPointF(c.x() + w * 0.24, c.y() + h * 0.06), w * 0.27, h * 0.22);
    crown.addEllipse(QPointF(c.x(), c.y() - h * 0.1), w * 0.34, h * 0.24);
    crown.setFillRule(Qt::WindingFill);
    const QPainterPath u = crown.simplified();
    ink(p, u, pal::green, line);
    // a darker shade low on the crown
    p.save();
    p.setClipPath(u);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(pal::green, pal::darkGreen, 0.45));
    p.drawEllipse(QPointF(c.x(), c.y() + h * 0.33), w * 0.6, h * 0.16);
    p.restore();
    // The shade also painted over the inner half of the crown's line, so the line is drawn once
    // more without a fill.
    ink(p, u, Qt::NoBrush, line);
    // red fruit
    for (const QPointF& d : {QPointF(-0.22, 0.0), QPointF(0.12, -0.14), QPointF(0.27, 0.08), QPointF(-0.04, 0.12)})
        inkEllipse(p, QPointF(c.x() + d.x() * w, c.y() + d.y() * h), w * 0.055, w * 0.055, pal::red, line * 0.7);
}

void bush(QPainter& p, QPointF f, double w, double line) {
    QPainterPath path;
    path.addEllipse(QPointF(f.x() - w * 0.25, f.y() - w * 0.16), w * 0.25, w * 0.2);
    path.addEllipse(QPointF(f.x() + w * 0.25, f.y() - w * 0.16), w * 0.25, w * 0.2);
    path.addEllipse(QPointF(f.x(), f.y() - w * 0.27), w * 0.28, w * 0.25);
    path.addRect(QRectF(f.x() - w * 0.42, f.y() - w * 0.16, w * 0.84, w * 0.16));
    path.setFillRule(Qt::WindingFill);
    ink(p, path.simplified(), mix(pal::green, pal::darkGreen, 0.25), line);
}

void butterfly(QPainter& p, QPointF c, double s, QColor wings, double line) {
    QPainterPath w;
    w.addEllipse(QPointF(c.x() - s * 0.42, c.y() - s * 0.22), s * 0.4, s * 0.32);
    w.addEllipse(QPointF(c.x() + s * 0.42, c.y() - s * 0.22), s * 0.4, s * 0.32);
    w.addEllipse(QPointF(c.x() - s * 0.3, c.y() + s * 0.28), s * 0.26, s * 0.22);
    w.addEllipse(QPointF(c.x() + s * 0.3, c.y() + s * 0.28), s * 0.26, s * 0.22);
    w.setFillRule(Qt::WindingFill);
    ink(p, w.simplified(), wings, line);
    inkEllipse(p, QPointF(c.x() - s * 0.42, c.y() - s * 0.22), s * 0.13, s * 0.11, pal::yellow, 0);
    inkEllipse(p, QPointF(c.x() + s * 0.42, c.y() - s * 0.22), s * 0.13, s * 0.11, pal::yellow, 0);
    inkRoundRect(p, QRectF(c.x() - s * 0.08, c.y() - s * 0.45, s * 0.16, s * 0.9), s * 0.08, pal::ink, 0);
    inkLine(p, QPointF(c.x(), c.y() - s * 0.4), QPointF(c.x() - s * 0.22, c.y() - s * 0.72), pal::ink, line * 0.8);
    inkLine(p, QPointF(c.x(), c.y() - s * 0.4), QPointF(c.x() + s * 0.22, c.y() - s * 0.72), pal::ink, line * 0.8);
}

// The axis with the larger difference decides the view, an exact diagonal counting as horizontal.
// A horizontal run takes its posts' foot from a.y and a vertical one its x from a.x, so both ends
// should agree in that coordinate.
void fenceRun(QPainter& p, QPointF a, QPointF b, double postH, double gap, double line) {
    const QColor wood = pal::lightBrown;
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // n counts gaps, so n + 1 posts are drawn and the spacing is stretched to fit: 100 pixels with
    // a gap of 30 give 3 gaps of 33.3 and 4 posts. The minimum of 1 keeps a post at both ends of a
    // short run.
    const int n = std::max(1, int(std::lround(len / gap)));
    const bool vertical = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const double pw = postH * 0.24;
    if (!vertical) {
        // two rails behind the posts
        for (double r : {0.3, 0.66}) {
            const double y = std::min(a.y(), b.y()) - postH * r;
            inkRoundRect(p, QRectF(std::min(a.x(), b.x()) - pw, y - postH * 0.08, std::abs(b.x() - a.x()) + 2 * pw, postH * 0.16),
                         postH * 0.05, darker(wood, 0.08), line);
        }
        for (int i = 0; i <= n; ++i) {
            const double x = a.x() + (b.x() - a.x()) * i / n;
            QPainterPath post;
            post.moveTo(x - pw / 2, a.y());
            post.lineTo(x - pw / 2, a.y() - postH + pw * 0.5);
            post.lineTo(x, a.y() - postH);
            post.lineTo(x + pw / 2, a.y() - postH + pw * 0.5);
            post.lineTo(x + pw / 2, a.y());
            post.closeSubpath();
            ink(p, post, wood, line);
        }
    } else {
        // a run going away from the viewer: posts one above the other
        const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
        const double x = a.x();
        for (double r : {0.3, 0.66}) {
            inkRoundRect(p, QRectF(x - postH * 0.09, top - postH * r - postH * 0.05, postH * 0.18, bottom - top + postH * 0.1),
                         postH * 0.06, darker(wood, 0.08), line);
        }
        // Goes from the smaller y to the larger, whichever way a and b were given, so nearer posts
        // overlap farther ones.
        for (int i = 0; i <= n; ++i) {
            const double y = top + (bottom - top) * i / n;
            const double s = 0.8 + 0.2 * i / n;  // nearer posts a little bigger
            QPainterPath post;
            post.moveTo(x - pw * s / 2, y);
            post.lineTo(x - pw * s / 2, y - postH * s + pw * s * 0.5);
            post.lineTo(x, y - postH * s);
            post.lineTo(x + pw * s / 2, y - postH * s + pw * s * 0.5);
            post.lineTo(x + pw * s / 2, y);
            post.closeSubpath();
            ink(p, post, wood, line);
        }
    }
}

void fenceInside(QPainter& p, const QRectF& box, bool alongHeight, double gap, double line) {
    const QColor wood = pal::lightBrown, rail = darker(wood, 0.08);
    const QRectF in = box.adjusted(line / 2, line / 2, -line / 2, -line / 2);  // the shapes' edges, the outline round them
    if (!alongHeight) {
        const double h = in.height(), pw = std::min(h * 0.3, gap * 0.5);
        inkRoundRect(p, QRectF(in.left(), in.top(), in.width(), h * 0.24), h * 0.06, rail, line);
        inkRoundRect(p, QRectF(in.left(), in.top() + h * 0.52, in.width(), h * 0.22), h * 0.06, rail, line);
        // The posts' left edges are spread over the width less one post, so the last post ends at
        // the right edge of in. A width of 100 with pw 10 and gap 28 gives 3 steps of 30: posts at
        // 0, 30, 60 and 90.
        const int n = std::max(1, int(std::lround((in.width() - pw) / gap)));
        for (int i = 0; i <= n; ++i) {
            const double x = in.left() + (in.width() - pw) * i / n;
            inkRoundRect(p, QRectF(x, in.top(), pw, h), pw * 0.3, wood, line);
        }
    } else {
        const double w = in.width(), postH = std::min(w * 1.6, gap * 0.7);
        inkRoundRect(p, QRectF(in.left() + w * 0.3, in.top(), w * 0.4, in.height()), w * 0.15, rail, line);
        const int n = std::max(1, int(std::lround((in.height() - postH) / gap)));
        for (int i = 0; i <= n; ++i) {
            const double y = in.top() + (in.height() - postH) * i / n;
            inkRoundRect(p, QRectF(in.left(), y, w, postH), w * 0.3, wood, line);
        }
    }
}

void musicNote(QPainter& p, QPointF head, double s, QColor c, double line, bool twin) {
    // s: height of the note
    const double hr = s * 0.2;
    auto headPath = [&](QPointF h) {
        QPainterPath e;
        e.addEllipse(QPointF(0, 0), hr * 1.25, hr * 0.92);
        QTransform t;
        t.translate(h.x(), h.y());
        t.rotate(-22);
        return t.map(e);
    };
    const double stemX = head.x() + hr * 1.05;
    if (!twin) {
        QPainterPath stem;
        stem.addRect(QRectF(stemX - s * 0.06, head.y() - s * 0.85, s * 0.12, s * 0.85));
        QPainterPath flag;
        flag.moveTo(stemX, head.y() - s * 0.85);
        flag.cubicTo(stemX + s * 0.1, head.y() - s * 0.62, stemX + s * 0.45, head.y() - s * 0.58, stemX + s * 0.32, head.y() - s * 0.28);
        flag.cubicTo(stemX + s * 0.32, head.y() - s * 0.45, stemX + s * 0.14, head.y() - s * 0.52, stemX, head.y() - s * 0.55);
        flag.closeSubpath();
        QPainterPath all = stem.united(flag).united(headPath(head));
        ink(p, all, c, line);
    } else {
        const QPointF h2(head.x() + s * 0.55, head.y() - s * 0.12);
        const double stem2 = h2.x() + hr * 1.05;
        QPainterPath all;
        all.addRect(QRectF(stemX - s * 0.06, head.y() - s * 0.85, s * 0.12, s * 0.85));
        all.addRect(QRectF(stem2 - s * 0.06, h2.y() - s * 0.85, s * 0.12, s * 0.85));
        QPolygonF beam;
        // The corners run clockwise like those of Qt's rectangles and ellipses. Under the winding
        // rule a part turning the other way would cancel its overlaps and leave holes.
        beam << QPointF(stemX - s * 0.06, head.y() - s * 0.85) << QPointF(stem2 + s * 0.06, h2.y() - s * 0.85)
             << QPointF(stem2 + s * 0.06, h2.y() - s * 0.66) << QPointF(stemX - s * 0.06, head.y() - s * 0.66);
        all.addPolygon(beam);
        all.addPath(headPath(head));
        all.addPath(headPath(h2));
        all.setFillRule(Qt::WindingFill);
        ink(p, all.simplified(), c, line);
    }
}

void loudspeaker(QPainter& p, const QRectF& r, double line, bool right) {
    p.save();
    if (!right) {
        p.translate(r.center().x(), 0);
        p.scale(-1, 1);
        p.translate(-r.center().x(), 0);
    }
    const double w = r.width(), h = r.height();
    QPainterPath box;
    box.addRoundedRect(QRectF(r.left(), r.top() + h * 0.32, w * 0.26, h * 0.36), w * 0.05, w * 0.05);
    QPainterPath cone;
    cone.moveTo(r.left() + w * 0.24, r.top() + h * 0.34);
    cone.lineTo(r.left() + w * 0.55, r.top() + h * 0.08);
    cone.quadTo(r.left() + w * 0.62, r.top() + h * 0.5, r.left() + w * 0.55, r.top() + h * 0.92);
    cone.lineTo(r.left() + w * 0.24, r.top() + h * 0.66);
    cone.closeSubpath();
    ink(p, cone, pal::grey, line);
    ink(p, box, pal::darkGrey, line);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(pal::ink, line * 2.4);
    pen.setCapStyle(Qt::RoundCap);
    QPen inner(pal::blue, line * 1.1);
    inner.setCapStyle(Qt::RoundCap);
    for (int i = 0; i < 2; ++i) {
        const double rr = h * (0.22 + 0.17 * i);
        const QRectF arc(r.left() + w * 0.6 - rr, r.center().y() - rr, 2 * rr, 2 * rr);
        p.setPen(pen);
        // drawArc() counts in sixteenths of a degree: from -45 over 90 degrees, centred on the
        // right. The blue pen then goes over the ink one and leaves an edge of 0.65 line on both
        // sides.
        p.drawArc(arc, -45 * 16, 90 * 16);
        p.setPen(inner);
        p.drawArc(arc, -45 * 16, 90 * 16);
    }
    p.restore();
}

void questionMark(QPainter& p, const QRectF& box, QColor fill, double outline) {
    Lettering l;
    l.text = QStringLiteral("?");
    l.size = box.height() * 1.3;
    l.colours = {fill};
    l.outlineWidth = outline;
    l.shadow = true;
    drawLettering(p, l, box);
}

namespace {

// Box blur of the alpha channel, `passes` times.
std::vector<float> blurAlpha(const QImage& img, int radius, int passes) {
    // Each pass blurs along the rows into t and then down the columns back into a, which equals a
    // square blur at far less cost. The result holds w * h values from 0 to 1, row by row. Two
    // passes reach 2 * radius pixels and fall off more smoothly than one box.
    const int w = img.width(), h = img.height();
    std::vector<float> a(size_t(w) * h), t(a.size());
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[size_t(y) * w + x] = qAlpha(src.pixel(x, y)) / 255.0f;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int d = -radius; d <= radius; ++d) {
                    // Samples outside the image count as transparent while the divisor stays 2 *
                    // radius + 1, so shapes fade at the border: with radius 2, an opaque row gives
                    // its first pixel 3 / 5. The clamp only keeps the index valid.
                    const int xx = std::clamp(x + d, 0, w - 1);
                    s += (x + d < 0 || x + d >= w) ? 0 : a[size_t(y) * w + xx];
                }
                t[size_t(y) * w + x] = s / (2 * radius + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int d = -radius; d <= radius; ++d) {
                    if (y + d < 0 || y + d >= h) continue;
                    s += t[size_t(y + d) * w + x];
                }
                a[size_t(y) * w + x] = s / (2 * radius + 1);
            }
    }
    return a;
}

}  // namespace

QImage softShadow(const QImage& shape, int radius, QColor colour) {
    // Two passes spread the shape by up to 2 * radius, and the result keeps the shape's size, so
    // the shape needs that much empty margin for an uncut shadow. The colour's alpha sets the
    // strength: a blur of 0.5 with alpha 100 gives 50.
    const auto a = blurAlpha(shape, radius, 2);
    QImage out(shape.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, qRgba(colour.red(), colour.green(), colour.blue(),
                                     int(std::clamp(a[size_t(y) * out.width() + x], 0.0f, 1.0f) * colour.alpha())));
    return out;
}

QImage highlighted(const QImage& icon) {
    const int w = icon.width(), h = icon.height();
    const QImage src = icon.convertToFormat(QImage::Format_ARGB32);
    // distance-like spread of the drawing's shape
    const auto near = blurAlpha(src, 2, 2);
    // Two widths of blur measure closeness to the drawing. Outside a long straight opaque edge the
    // near one is still 0.12 at the third pixel, so gold; the far one is 0.074 at the sixth and
    // 0.037 at the seventh, so the glow ends there.
    const auto far = blurAlpha(src, 4, 2);
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            QColor rim(0, 0, 0, 0);
            if (near[i] > 0.04f) rim = QColor(0xff, 0xe0, 0x30);          // a golden rim hugging the drawing
            else if (far[i] > 0.05f) rim = QColor(0xff, 0xf7, 0xb0);      // and a pale glow round it
            const QRgb s = src.pixel(x, y);
            const double a = qAlpha(s) / 255.0;
            // the drawing, a little brighter
            auto up = [](int c) { return std::min(255, int(c * 1.08 + 22)); };
            // Puts the brightened drawing over the rim, both weighted by alpha. up() lifts 100 to
            // 130 and black to 22. At a soft edge with alpha 0.5, a lifted 200 over a rim of 255
            // gives 227.5.
            const double r = up(qRed(s)) * a + rim.red() * (1 - a) * rim.alphaF();
            const double g = up(qGreen(s)) * a + rim.green() * (1 - a) * rim.alphaF();
            const double b = up(qBlue(s)) * a + rim.blue() * (1 - a) * rim.alphaF();
            const double outA = a + (1 - a) * rim.alphaF();
            if (outA <= 0) {
                out.setPixel(x, y, 0);
                continue;
            }
            // The sums above carry the alpha already, while Format_ARGB32 stores colours without
            // it, so they are divided by outA. The test before this keeps that divisor above zero.
            out.setPixel(x, y, qRgba(int(r / outA), int(g / outA), int(b / outA), int(outA * 255 + 0.5)));
        }
    return out;
}

}  // namespace art
