// The mouse pointers: 32x32 PNG with alpha, each with a dark outline so that
// it shows on any background. The game sets each hotspot in code; the
// drawings put the telling point where that hotspot is.

#include "art.h"
#include "pictures.h"
#include "props.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace art {
namespace {

constexpr double kEdge = 1.6;  // outline width of the pointers

QImage pointer() { return blank(32, 32); }

void save(Art& art, const char* name, const QImage& img) { art.png(QStringLiteral("design/%1.png").arg(QLatin1String(name)), img); }

// A white hand pointing up, the tip of its index finger at pixel (5,0).
QImage clickHand() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath h;
    h.moveTo(2.6, 14.5);
    h.lineTo(2.6, 3.6);
    h.arcTo(QRectF(2.6, 0.8, 5.8, 5.8), 180, -180);  // finger tip
    h.lineTo(8.4, 11.6);
    h.arcTo(QRectF(8.4, 9.8, 4.8, 4.8), 180, -180);   // middle finger
    h.lineTo(13.2, 12.6);
    h.arcTo(QRectF(13.2, 10.8, 4.8, 4.8), 180, -180); // ring finger
    h.lineTo(18.0, 13.8);
    h.arcTo(QRectF(18.0, 12.2, 4.6, 4.6), 180, -180); // little finger
    h.lineTo(22.6, 22.0);
    h.cubicTo(22.6, 27.5, 19.5, 30.4, 15.0, 30.4);
    h.lineTo(10.5, 30.4);
    h.cubicTo(7.5, 30.4, 5.8, 28.6, 4.4, 26.0);
    h.lineTo(0.9, 19.6);                              // thumb
    h.cubicTo(0.1, 18.0, 1.4, 16.4, 3.0, 17.2);
    h.lineTo(2.6, 14.5);
    h.closeSubpath();
    ink(p, h, Qt::white, kEdge);
    // the folded fingers' creases
    for (double x : {8.4, 13.2, 18.0}) inkLine(p, QPointF(x, 13.5), QPointF(x, 17.5), pal::ink, 1.1);
    p.end();
    return img;
}

// A grey open hand, fingers spread, its palm at the centre.
QImage openHand() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath h;
    h.addRoundedRect(QRectF(8.5, 13, 15.5, 15), 6, 6);
    const struct { double x, len, angle; } fingers[] = {{10.6, 10.5, -17}, {14.4, 12.5, -6}, {18.2, 12.0, 5}, {21.8, 9.5, 17}};
    for (const auto& f : fingers) {
        QPainterPath one;
        one.addRoundedRect(QRectF(-1.7, -f.len, 3.4, f.len + 2), 1.7, 1.7);
        QTransform t;
        t.translate(f.x, 15.5);
        t.rotate(f.angle);
        h.addPath(t.map(one));
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2, 0, 4, 11), 2, 2);
    QTransform t;
    t.translate(3.5, 13.5);
    t.rotate(-48);
    h.addPath(t.map(thumb));
    h.setFillRule(Qt::WindingFill);
    ink(p, h.simplified(), pal::grey, kEdge);
    inkLine(p, QPointF(12, 21), QPointF(19, 19.5), darker(pal::grey, 0.35), 1.1);
    p.end();
    return img;
}

// A bold question mark, centred on (16,16).
QImage questionPointer() {
    QImage img = pointer();
    QPainter p(&img);
    questionMark(p, QRectF(4, 1, 24, 30), pal::yellow, 2.2);
    p.end();
    return img;
}

// A grey loudspeaker with a blue note beside it.
QImage soundPointer() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(1.5, 11, 6, 10), 1.5, 1.5);
    QPainterPath cone;
    cone.moveTo(7, 11.5);
    cone.lineTo(14.5, 5);
    cone.lineTo(14.5, 27);
    cone.lineTo(7, 20.5);
    cone.closeSubpath();
    ink(p, cone, pal::grey, kEdge);
    ink(p, box, pal::darkGrey, kEdge);
    musicNote(p, QPointF(21.5, 25), 20, pal::blue, kEdge);
    p.end();
    return img;
}

// A little orange cow with grey legs and horns, across the lower half.
QImage cowPointer() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (double x : {6.0, 10.0, 18.0, 22.0}) inkRoundRect(p, QRectF(x - 1.6, 22, 3.2, 8.5), 1.4, pal::darkGrey, 1.2);
    QPainterPath tail;
    tail.moveTo(3, 19);
    tail.quadTo(0.8, 22, 1.6, 25.5);
    p.setPen(QPen(pal::ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    inkRoundRect(p, QRectF(2.5, 15.5, 22, 9.5), 4.5, pal::orange, kEdge);
    inkEllipse(p, QPointF(10, 19), 3, 2.2, pal::white, 0);
    inkEllipse(p, QPointF(17.5, 21), 2.4, 1.8, pal::white, 0);
    // horns, head and muzzle
    inkLine(p, QPointF(24.5, 13.5), QPointF(23, 10.5), pal::ink, 2.6);
    inkLine(p, QPointF(24.5, 13.5), QPointF(23, 10.5), pal::grey, 1.2);
    inkLine(p, QPointF(29, 13.5), QPointF(30.5, 10.5), pal::ink, 2.6);
    inkLine(p, QPointF(29, 13.5), QPointF(30.5, 10.5), pal::grey, 1.2);
    inkEllipse(p, QPointF(26.8, 17.5), 4.6, 4.6, pal::orange, kEdge);
    inkEllipse(p, QPointF(27, 21), 3.8, 2.6, pal::grey, 1.2);
    inkEllipse(p, QPointF(25.4, 16.4), 0.9, 0.9, pal::ink, 0);
    inkEllipse(p, QPointF(28.4, 16.4), 0.9, 0.9, pal::ink, 0);
    p.end();
    return img;
}

// Four arrowheads pointing outwards round a dot, centred on (16,15).
QImage coverPointer() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 15);
    for (int i = 0; i < 4; ++i) {
        QPainterPath a;
        a.moveTo(0, -14);
        a.lineTo(6, -7);
        a.lineTo(2.2, -7);
        a.lineTo(2.2, -4);
        a.lineTo(-2.2, -4);
        a.lineTo(-2.2, -7);
        a.lineTo(-6, -7);
        a.closeSubpath();
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(90 * i);
        ink(p, t.map(a), Qt::white, kEdge);
    }
    inkEllipse(p, c, 2.6, 2.6, pal::red, 1.3);
    p.end();
    return img;
}

// A magnifying glass, its lens centred on (9,8).
QImage lensPointer() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    inkLine(p, QPointF(15, 14), QPointF(28.5, 27.5), pal::ink, 6.6);
    inkLine(p, QPointF(15.5, 14.5), QPointF(28, 27), pal::brown, 3.6);
    inkEllipse(p, QPointF(9, 8), 7.2, 7.2, pal::darkGrey, kEdge);
    inkEllipse(p, QPointF(9, 8), 5.0, 5.0, pal::lightBlue, 1.0);
    inkEllipse(p, QPointF(7.2, 6.2), 1.6, 1.2, Qt::white, 0);
    p.end();
    return img;
}

// A red circle crossed by a diagonal bar, centred on (15,15).
QImage noPointer() {
    QImage img = pointer();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(15, 15);
    QPainterPath ring;
    ring.addEllipse(c, 13.5, 13.5);
    ring.addEllipse(c, 9.2, 9.2);
    QPainterPath bar;
    bar.addRect(QRectF(-10.5, -2.3, 21, 4.6));
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(45);
    const QPainterPath sign = ring.united(t.map(bar));
    ink(p, sign, pal::red, kEdge);
    p.end();
    return img;
}

}  // namespace

void makePointers(Art& art) {
    save(art, "cursor_clicavel", clickHand());
    save(art, "cursor_interrogacao", questionPointer());
    save(art, "cursor_som", soundPointer());
    save(art, "cursor_mosca", openHand());
    save(art, "cursor_vaca", cowPointer());
    save(art, "cursor_capa", coverPointer());
    save(art, "cursor_certo", lensPointer());
    save(art, "cursor_errado", noPointer());
}

}  // namespace art
