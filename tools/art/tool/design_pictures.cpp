// The window's own pictures (assets/design): the backdrops of the entry
// screen, the menu and the six activities, their title letterings, the frame
// round the panels, the window's background and the program's icon.
//
// Coordinates are the game's: every activity panel is 719x487 and the
// controls lying on a backdrop are placed over the drawings made for them.

#include "art.h"
#include "pictures.h"
#include "props.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace art {
namespace {

constexpr int kPanelW = 719, kPanelH = 487;
constexpr double kLine = 3;  // outline width in the scenes

QImage canvas(int w, int h, QColor fill = Qt::white) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Soft polka dots over a rectangle, for walls and backgrounds.
void dots(QPainter& p, const QRectF& r, double step, double radius, QColor c) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    int row = 0;
    for (double y = r.top() + step / 2; y < r.bottom() + step; y += step * 0.866, ++row)
        for (double x = r.left() + (row % 2 ? step / 2 : 0); x < r.right() + step; x += step) p.drawEllipse(QPointF(x, y), radius, radius);
    p.restore();
}

// A title lettering on a rounded banner; the picture's corners show the
// backdrop it lies on (cut from `backdrop` at `at`).
QImage titleBanner(const QImage& backdrop, QPoint at, QSize size, const Lettering& l, QColor banner, QColor border) {
    QImage img = backdrop.copy(QRect(at, size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, size.width() - 4, size.height() - 4);
    inkRoundRect(p, r, size.height() * 0.32, border, 2.4);
    inkRoundRect(p, r.adjusted(4, 4, -4, -4), size.height() * 0.26, banner, 0);
    drawLettering(p, l, r.adjusted(10, 3, -10, -3));
    return img;
}

Lettering titleLetters(const QString& text, std::vector<QColor> colours, double size) {
    Lettering l;
    l.text = text;
    l.size = size;
    l.colours = std::move(colours);
    l.outlineWidth = 3.4;
    l.bounce = 1.5;
    l.tilt = 3;
    return l;
}

// ---------------------------------------------------------------- window

void windowBackground(Art& art) {
    QImage img = canvas(1600, 1200);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QRectF(0, 0, 1600, 1200), QColor(0xa9, 0xda, 0xf0), QColor(0xe2, 0xf4, 0xfb));
    // calm clouds, pale hills
    const QColor pale(0xf7, 0xfc, 0xfe);
    const QPointF clouds[] = {{180, 150}, {620, 90}, {1100, 170}, {1460, 80}, {380, 420}, {1300, 470}};
    for (const QPointF& c : clouds) {
        QPainterPath path;
        path.addEllipse(QPointF(c.x() - 60, c.y() + 10), 60, 36);
        path.addEllipse(QPointF(c.x() + 10, c.y() - 12), 70, 50);
        path.addEllipse(QPointF(c.x() + 80, c.y() + 12), 56, 34);
        path.addRoundedRect(QRectF(c.x() - 110, c.y() + 6, 240, 40), 20, 20);
        path.setFillRule(Qt::WindingFill);
        p.setPen(QPen(QColor(0xc8, 0xe6, 0xf4), 4));
        p.setBrush(pale);
        p.drawPath(path.simplified());
    }
    const QColor h1(0xc5, 0xe8, 0xb2), h2(0xb0, 0xdd, 0x98), h3(0x9c, 0xd3, 0x82);
    p.setPen(Qt::NoPen);
    p.setBrush(h1);
    p.drawEllipse(QPointF(300, 1250), 700, 420);
    p.drawEllipse(QPointF(1350, 1260), 650, 400);
    p.setBrush(h2);
    p.drawEllipse(QPointF(850, 1330), 900, 380);
    p.setBrush(h3);
    p.drawEllipse(QPointF(100, 1400), 700, 320);
    p.drawEllipse(QPointF(1550, 1390), 600, 310);
    // a few faint flowers on the hills
    for (int i = 0; i < 14; ++i) {
        const QPointF c(60 + i * 113 + (i % 3) * 20, 1040 + (i * 37) % 120);
        p.setBrush(i % 2 ? QColor(0xff, 0xe3, 0xe8) : QColor(0xff, 0xf1, 0xc2));
        for (int k = 0; k < 5; ++k)
            p.drawEllipse(QPointF(c.x() + 9 * std::cos(k * 2 * M_PI / 5), c.y() + 9 * std::sin(k * 2 * M_PI / 5)), 7, 7);
        p.setBrush(QColor(0xff, 0xe0, 0x8a));
        p.drawEllipse(c, 5, 5);
    }
    p.end();
    art.jpeg(QStringLiteral("design/fundo_janela.jpg"), img);
}

void frame(Art& art) {
    // A dark blue wooden frame round the panels (x 26..745, y 23..510), its
    // bottom strip and top right corner dark for the window's light labels.
    QImage img = canvas(770, 534, QColor(0x0d, 0x2c, 0x5c));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 534);
    g.setColorAt(0, QColor(0x15, 0x3d, 0x7a));
    g.setColorAt(1, QColor(0x0a, 0x24, 0x4e));
    p.fillRect(img.rect(), g);
    // wood grain, faint
    p.setPen(QPen(QColor(255, 255, 255, 18), 2));
    for (int y = 4; y < 534; y += 9) p.drawLine(QPointF(0, y), QPointF(770, y + ((y / 9) % 3 - 1) * 2));
    // confetti on the side and top borders, kept away from the label corners
    const QColor confetti[] = {pal::yellow, pal::red, pal::green, pal::orange, pal::pink, pal::lightBlue};
    int n = 0;
    for (int x = 40; x < 720; x += 34) inkEllipse(p, QPointF(x, 11), 4, 4, confetti[n++ % 6], 1.4);
    for (int y = 44; y < 496; y += 34) {
        inkEllipse(p, QPointF(13, y), 4, 4, confetti[n++ % 6], 1.4);
        inkEllipse(p, QPointF(757, y), 4, 4, confetti[n++ % 6], 1.4);
    }
    // a golden bead round the panels
    inkRoundRect(p, QRectF(23.5, 20.5, 724, 492), 4, QColor(0xff, 0xd2, 0x3f), 1.6);
    p.fillRect(QRectF(26, 23, 719, 487), QColor(0xfd, 0xf6, 0xe3));
    // the dark places for the labels
    p.fillRect(QRectF(0, 513, 770, 21), QColor(0x0a, 0x1f, 0x45));
    p.fillRect(QRectF(749, 0, 21, 19), QColor(0x0a, 0x1f, 0x45));
    p.end();
    art.jpeg(QStringLiteral("design/picFundo.jpg"), img);
}

// ---------------------------------------------------------------- entry

void entry(Art& art) {
    // Labels lie at (128,88) 445x57, (200,176) 238x57, (64,272) 396x57 in big
    // letters, small print at (384,392) 255x13 and "v1.0" at (12,368): those
    // places stay light and plain; the animals gather round them.
    QImage img = canvas(643, 401);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QRectF(0, 0, 643, 401), QColor(0xbf, 0xe6, 0xf7), QColor(0xf6, 0xfc, 0xff));
    sun(p, QPointF(50, 44), 24, kLine);
    cloud(p, QPointF(64, 196), 92, kLine);
    cloud(p, QPointF(606, 132), 62, kLine);
    // a gentle rainbow arc low behind the animals on the right, clear of the
    // age line's last letters
    const QColor bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::lightBlue};
    for (int i = 0; i < 5; ++i) {
        const double r = 112 - i * 9;
        p.setPen(QPen(mix(bands[i], Qt::white, 0.45), 10, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(572 - r, 340 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // the meadow: pale, so the small print reads on it
    QPainterPath meadow;
    meadow.moveTo(-5, 410);
    meadow.lineTo(-5, 352);
    meadow.cubicTo(150, 336, 300, 362, 440, 346);
    meadow.cubicTo(520, 338, 590, 330, 650, 334);
    meadow.lineTo(650, 410);
    meadow.closeSubpath();
    ink(p, meadow, QColor(0xcd, 0xec, 0xb4), kLine);
    // a little pond with the fish jumping out
    inkEllipse(p, QPointF(214, 378), 62, 13, QColor(0x8e, 0xca, 0xe6), kLine);
    inkEllipse(p, QPointF(214, 376), 40, 6, QColor(0xb8, 0xe0, 0xf2), 0);
    p.save();
    p.translate(214, 346);
    p.rotate(-60);
    art.drawContent(p, QStringLiteral("animals/fish1"), QRectF(-13, -20, 26, 40));
    p.restore();
    for (const QPointF& d : {QPointF(176, 362), QPointF(252, 360)}) inkEllipse(p, d, 4, 4, QColor(0xe9, 0xf8, 0xff), 1.6);
    for (int i = 0; i < 4; ++i) flower(p, QPointF(112 + i * 26 + (i % 2) * 200, 366 + (i % 2) * 6), 6, i % 2 ? pal::pink : pal::red, 1.8);
    // the fly buzzing in the top right corner, its dotted path behind it
    p.setPen(QPen(pal::darkGrey, 2, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath buzz;
    buzz.moveTo(640, 70);
    buzz.cubicTo(620, 90, 596, 74, 604, 58);
    buzz.cubicTo(610, 46, 630, 54, 620, 44);
    p.drawPath(buzz);
    art.drawContent(p, QStringLiteral("animals/fly"), QRectF(578, 8, 62, 30));
    // the cow with the cat riding on her back, the dog sitting beside her
    const QRectF cow = art.drawContent(p, QStringLiteral("animals/cow"), QRectF(446, 176, 178, 176), Qt::AlignBottom | Qt::AlignHCenter);
    art.drawContent(p, QStringLiteral("animals/cat"), QRectF(cow.left() + cow.width() * 0.2, cow.top() - 30, 64, 84), Qt::AlignBottom | Qt::AlignHCenter);
    art.drawContent(p, QStringLiteral("animals/dog"), QRectF(562, 302, 78, 88), Qt::AlignBottom | Qt::AlignHCenter);
    p.end();
    art.jpeg(QStringLiteral("design/picEntrada.jpg"), img);
}

// ---------------------------------------------------------------- menu

const QColor kMenuPad(0xff, 0xf6, 0xde);  // behind the icons (the icons' GIFs are blended onto it)

QImage menuBackdrop() {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QRectF(0, 0, kPanelW, kPanelH), QColor(0x8e, 0xd0, 0xec), QColor(0xd6, 0xf0, 0xfa));
    // sunbeams from the top
    const QPointF c(360, -60);
    for (int i = 0; i < 18; i += 2) {
        QPainterPath ray;
        ray.moveTo(c);
        ray.arcTo(QRectF(c.x() - 900, c.y() - 900, 1800, 1800), 180 + i * 10, 10);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 255, 255, 38));
    }
    hill(p, QRectF(-120, 380, 520, 220), mix(pal::green, Qt::white, 0.3), kLine);
    hill(p, QRectF(300, 390, 560, 200), mix(pal::green, Qt::white, 0.15), kLine);
    // confetti and stars in the gaps between the places
    const QPointF stars[] = {{246, 118}, {470, 100}, {700, 110}, {250, 270}, {480, 250}, {704, 318},
                             {20, 270}, {236, 470}, {480, 470}, {20, 110}, {260, 200}, {468, 320}};
    const QColor colours[] = {pal::yellow, pal::pink, pal::orange, pal::white, pal::yellow, pal::red};
    int n = 0;
    for (const QPointF& s : stars) {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4.5 : 11;
            const QPointF q(s.x() + std::cos(a) * r, s.y() + std::sin(a) * r);
            k ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        ink(p, star, colours[n++ % 6], 2);
    }
    // the six places: light cards with a bright border
    const QRect places[] = {{64, 120, 150, 130}, {288, 112, 150, 100}, {528, 136, 150, 155},
                            {40, 304, 161, 152}, {288, 272, 150, 150}, {520, 336, 152, 132}};
    const QColor borders[] = {pal::red, pal::orange, pal::blue, pal::green, pal::pink, pal::yellow};
    for (int i = 0; i < 6; ++i) {
        const QRectF r = QRectF(places[i]).adjusted(-9, -9, 9, 9);
        inkRoundRect(p, r.translated(3, 4), 20, QColor(0x2b, 0x1a, 0x10, 50), 0);
        inkRoundRect(p, r, 20, borders[i], kLine);
        inkRoundRect(p, r.adjusted(6, 6, -6, -6), 15, kMenuPad, 0);
    }
    // the title strip
    const QRectF t = QRectF(24, 16, 674, 67).adjusted(-6, -5, 6, 5);
    inkRoundRect(p, t.translated(3, 4), 26, QColor(0x2b, 0x1a, 0x10, 50), 0);
    inkRoundRect(p, t, 26, pal::white, kLine);
    inkRoundRect(p, t.adjusted(5, 5, -5, -5), 21, kMenuPad, 0);
    p.end();
    return img;
}

void menu(Art& art) {
    art.jpeg(QStringLiteral("design/picMenu.jpg"), menuBackdrop());
    QImage title = blank(674, 67);
    QPainter p(&title);
    Lettering l = titleLetters(QStringLiteral("Escolha uma brincadeira!"),
                               {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::pink}, 60);
    l.outlineWidth = 4;
    drawLettering(p, l, QRectF(0, 0, 674, 67));
    p.end();
    art.gif(QStringLiteral("design/imgTituloMenu.gif"), title, kMenuPad);
}

// ---------------------------------------------------------------- flies

QImage picnicCloth() {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // grass at the top edge, the cloth spread over the rest
    p.fillRect(QRectF(0, 0, kPanelW, 80), QColor(0x8c, 0xd0, 0x6a));
    for (int i = 0; i < 24; ++i) tuft(p, QPointF(8 + i * 31, 30 + (i % 3) * 12), 14, QColor(0x5d, 0xa8, 0x3c), 1.8);
    for (int i = 0; i < 5; ++i) flower(p, QPointF(40 + i * 70, 22 + (i % 2) * 18), 6, i % 2 ? pal::yellow : pal::pink, 1.6);
    const double top = 70;
    QPainterPath cloth;
    cloth.moveTo(-5, kPanelH + 5);
    cloth.lineTo(-5, top + 6);
    for (int x = 0; x <= kPanelW + 10; x += 24) cloth.quadTo(x + 6, top - 2, x + 12, top + 4), cloth.quadTo(x + 18, top + 10, x + 24, top + 4);
    cloth.lineTo(kPanelW + 5, kPanelH + 5);
    cloth.closeSubpath();
    ink(p, cloth, Qt::white, kLine);
    p.save();
    p.setClipPath(cloth);
    const double s = 44;
    const QColor band(0xff, 0xc4, 0xcd, 150), cross(0xf2, 0x8a, 0x98, 170);
    for (double x = -s / 2; x < kPanelW; x += 2 * s) p.fillRect(QRectF(x, 0, s, kPanelH), band);
    for (double y = top - s / 2; y < kPanelH; y += 2 * s) p.fillRect(QRectF(0, y, kPanelW, s), band);
    for (double x = -s / 2; x < kPanelW; x += 2 * s)
        for (double y = top - s / 2; y < kPanelH; y += 2 * s) p.fillRect(QRectF(x, y, s, s), cross);
    p.restore();
    ink(p, cloth, Qt::NoBrush, kLine);
    // a few treats at the edges: a watermelon slice, a cup, a plate of biscuits
    const auto watermelon = [&](QPointF c, double r) {
        QPainterPath rind;
        rind.moveTo(c.x() - r, c.y());
        rind.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, 180);
        rind.closeSubpath();
        ink(p, rind, pal::darkGreen, kLine);
        QPainterPath flesh;
        const double f = r * 0.82;
        flesh.moveTo(c.x() - f, c.y());
        flesh.arcTo(QRectF(c.x() - f, c.y() - f, 2 * f, 2 * f), 180, 180);
        flesh.closeSubpath();
        ink(p, flesh, pal::red, 0);
        for (int i = 0; i < 5; ++i)
            inkEllipse(p, QPointF(c.x() - f * 0.6 + i * f * 0.3, c.y() + f * (0.3 + 0.2 * (i % 2))), 2.5, 4, pal::ink, 0);
        inkLine(p, QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()), pal::ink, kLine);
    };
    watermelon(QPointF(60, 420), 44);
    // a cup of juice
    QPainterPath cup;
    cup.moveTo(640, 400);
    cup.lineTo(646, 456);
    cup.quadTo(664, 464, 682, 456);
    cup.lineTo(688, 400);
    cup.closeSubpath();
    ink(p, cup, pal::lightBlue, kLine);
    inkEllipse(p, QPointF(664, 400), 24, 7, pal::orange, kLine);
    // a plate of biscuits
    inkEllipse(p, QPointF(90, 150), 52, 26, Qt::white, kLine);
    inkEllipse(p, QPointF(90, 150), 38, 17, QColor(0xf3, 0xf3, 0xf3), 1.6);
    for (const QPointF& b : {QPointF(72, 146), QPointF(98, 142), QPointF(112, 156), QPointF(84, 158)}) {
        inkEllipse(p, b, 14, 8, pal::lightBrown, 2);
        inkEllipse(p, b + QPointF(-3, -1), 2, 1.5, pal::brown, 0);
        inkEllipse(p, b + QPointF(4, 1), 2, 1.5, pal::brown, 0);
    }
    p.end();
    return img;
}

void flies(Art& art) {
    const QImage back = picnicCloth();
    art.jpeg(QStringLiteral("design/picMosca.jpg"), back);
    art.jpeg(QStringLiteral("design/imgTituloMosca.jpg"),
             titleBanner(back, QPoint(393, 9), QSize(314, 55), titleLetters(QStringLiteral("Pega Mosca"), {pal::red, pal::orange}, 46),
                         QColor(0xff, 0xf4, 0xd6), pal::yellow));
    art.gif(QStringLiteral("design/imgMosca.gif"), art.renderContent(QStringLiteral("animals/fly"), QSize(97, 42)), QColor(0xff, 0xe0, 0xe5));
}

// ---------------------------------------------------------------- syllables

void arrowSign(QPainter& p, const QRectF& r, bool right, const QString& word) {
    // the word above, a big arrow below
    Lettering l;
    l.text = word;
    l.size = 30;
    l.colours = {pal::navy};
    l.shadow = false;
    // plain dark letters with a white edge read well on the wall
    l.outline = Qt::white;
    l.outlineWidth = 3;
    drawLettering(p, l, QRectF(r.left(), r.top() + 2, r.width(), 29));
    const double y0 = r.top() + 35, h = r.height() - 40;
    QPainterPath a;
    const double x0 = r.left() + 6, x1 = r.right() - 6, head = h * 0.95;
    if (right) {
        a.moveTo(x0, y0 + h * 0.28);
        a.lineTo(x1 - head, y0 + h * 0.28);
        a.lineTo(x1 - head, y0);
        a.lineTo(x1, y0 + h / 2);
        a.lineTo(x1 - head, y0 + h);
        a.lineTo(x1 - head, y0 + h * 0.72);
        a.lineTo(x0, y0 + h * 0.72);
    } else {
        a.moveTo(x1, y0 + h * 0.28);
        a.lineTo(x0 + head, y0 + h * 0.28);
        a.lineTo(x0 + head, y0);
        a.lineTo(x0, y0 + h / 2);
        a.lineTo(x0 + head, y0 + h);
        a.lineTo(x0 + head, y0 + h * 0.72);
        a.lineTo(x1, y0 + h * 0.72);
    }
    a.closeSubpath();
    ink(p, a, pal::green, kLine);
    p.save();
    p.setClipPath(a);
    p.fillRect(QRectF(r.left(), y0, r.width(), h * 0.36), mix(pal::green, Qt::white, 0.3));
    p.restore();
    ink(p, a, Qt::NoBrush, kLine);
}

// A megaphone on a round white button, drawn wholly inside `zone` (its
// outline included), so that a click anywhere on it lands in the zone.
void megaphone(QPainter& p, const QRectF& zone, bool facingLeft) {
    constexpr double line = 2.2;
    const double r = std::min(zone.width(), zone.height()) / 2 - line / 2 - 1;  // one pixel clear of the edge
    inkEllipse(p, zone.center(), r, r, pal::white, line);
    p.save();
    p.translate(zone.center());
    if (facingLeft) p.scale(-1, 1);
    // drawn facing right, filling the button
    QPainterPath horn;
    horn.moveTo(-6, -4.5);
    horn.lineTo(6, -11);
    horn.quadTo(9, 0, 6, 11);
    horn.lineTo(-6, 4.5);
    horn.closeSubpath();
    inkRoundRect(p, QRectF(-12, -4.5, 7, 9), 2, pal::red, 1.8);
    ink(p, horn, pal::yellow, 1.8);
    inkEllipse(p, QPointF(7, 0), 2.8, 10.5, pal::orange, 1.8);
    p.restore();
}

void syllables(Art& art) {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a playroom wall with dots and a wooden floor
    p.fillRect(img.rect(), QColor(0xff, 0xf0, 0xc8));
    dots(p, QRectF(0, 0, kPanelW, 400), 46, 6, QColor(0xff, 0xdc, 0x9a));
    p.fillRect(QRectF(0, 470, kPanelW, 17), pal::lightBrown);
    inkLine(p, QPointF(-5, 470), QPointF(kPanelW + 5, 470), pal::ink, kLine);
    // title
    Lettering t = titleLetters(QStringLiteral("Como se Lê"), {pal::blue, pal::red, pal::green, pal::orange}, 50);
    drawLettering(p, t, QRectF(200, 0, 319, 56));
    // the picture frame: its window is exactly (224,62) 278x330
    const QRectF window(224, 62, 278, 330);
    const QRectF outer = window.adjusted(-16, -12, 16, 16);
    inkRoundRect(p, outer.translated(4, 5), 10, QColor(0x2b, 0x1a, 0x10, 60), 0);
    inkRoundRect(p, outer, 10, pal::brown, kLine);
    inkRoundRect(p, outer.adjusted(5, 4, -5, -5), 7, pal::lightBrown, 0);
    for (const QPointF& c : {outer.topLeft() + QPointF(9, 8), outer.topRight() + QPointF(-9, 8), outer.bottomLeft() + QPointF(9, -8),
                             outer.bottomRight() + QPointF(-9, -8)})
        inkEllipse(p, c, 3.5, 3.5, pal::yellow, 1.6);
    p.fillRect(window.adjusted(-3, -3, 3, 3), pal::ink);
    p.fillRect(window, QColor(0xfd, 0xf6, 0xe3));
    // the ribbon with the white name box exactly at (264,427) 193x33, and a
    // megaphone button at each end on the megaphones' places (192,440) and
    // (504,440) 33x33; the ribbon is plain red for some pixels all round
    // each button
    QPainterPath ribbon;
    ribbon.moveTo(160, 414);
    ribbon.lineTo(560, 414);
    ribbon.lineTo(547, 448);
    ribbon.lineTo(560, 483);
    ribbon.lineTo(160, 483);
    ribbon.lineTo(173, 448);
    ribbon.closeSubpath();
    ink(p, ribbon, pal::red, kLine);
    inkLine(p, QPointF(172, 420), QPointF(548, 420), mix(pal::red, Qt::white, 0.3), 2);
    inkRoundRect(p, QRectF(261, 424, 199, 39), 6, Qt::white, kLine);
    p.fillRect(QRectF(264, 427, 193, 33), Qt::white);
    megaphone(p, QRectF(192, 440, 33, 33), true);
    megaphone(p, QRectF(504, 440, 33, 33), false);
    // back and forth
    arrowSign(p, QRectF(16, 400, 137, 73), false, QStringLiteral("Anterior"));
    arrowSign(p, QRectF(576, 400, 137, 73), true, QStringLiteral("Próximo"));
    // a few toys on the shelf of the wall: letter blocks
    const auto block = [&](QRectF r, const QString& s, QColor c) {
        inkRoundRect(p, r, 5, c, kLine);
        Lettering l;
        l.text = s;
        l.size = r.height() * 0.75;
        l.colours = {Qt::white};
        l.outlineWidth = 2.4;
        l.shadow = false;
        drawLettering(p, l, r);
    };
    block(QRectF(40, 300, 50, 50), QStringLiteral("A"), pal::red);
    block(QRectF(96, 300, 50, 50), QStringLiteral("B"), pal::blue);
    block(QRectF(68, 246, 50, 50), QStringLiteral("C"), pal::green);
    block(QRectF(580, 300, 50, 50), QStringLiteral("L"), pal::orange);
    block(QRectF(636, 300, 50, 50), QStringLiteral("Ê"), pal::pink);
    inkRoundRect(p, QRectF(20, 350, 146, 12), 4, pal::brown, kLine);
    inkRoundRect(p, QRectF(560, 350, 146, 12), 4, pal::brown, kLine);
    // and balloons floating up on both sides
    const auto balloon = [&](QPointF c, QColor col) {
        QPainterPath s;
        s.moveTo(c.x(), c.y() + 30);
        s.cubicTo(c.x() - 8, c.y() + 50, c.x() + 8, c.y() + 62, c.x(), c.y() + 84);
        p.setPen(QPen(pal::ink, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
        inkEllipse(p, c, 22, 28, col, kLine);
        inkEllipse(p, c + QPointF(-8, -10), 5, 8, mix(col, Qt::white, 0.5), 0);
    };
    balloon(QPointF(70, 120), pal::yellow);
    balloon(QPointF(130, 150), pal::lightBlue);
    balloon(QPointF(600, 130), pal::pink);
    balloon(QPointF(660, 100), pal::green);
    p.end();
    art.jpeg(QStringLiteral("design/picComosele.jpg"), img);
}

// ---------------------------------------------------------------- fish

QImage fishScene() {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QRectF(0, 0, kPanelW, 442), QColor(0x7c, 0xc4, 0xe8), QColor(0xd9, 0xf1, 0xfb));
    sun(p, QPointF(70, 62), 34, kLine);
    cloud(p, QPointF(230, 60), 120, kLine);
    cloud(p, QPointF(660, 150), 90, kLine);
    cloud(p, QPointF(150, 200), 70, kLine);
    // far hills behind the aquarium's path, the colour its GIFs are blended onto
    const QColor hills(0x9c, 0xd6, 0x8a);
    hill(p, QRectF(-150, 300, 560, 300), mix(hills, Qt::white, 0.25), kLine);
    hill(p, QRectF(330, 290, 620, 300), hills, kLine);
    hill(p, QRectF(100, 340, 620, 260), hills, kLine);
    tree(p, QPointF(40, 360), 70, kLine);
    tree(p, QPointF(690, 330), 60, kLine);
    // the wooden table the aquarium slides on, its top at y 442
    QLinearGradient wood(0, 442, 0, kPanelH);
    wood.setColorAt(0, QColor(0xc8, 0x84, 0x4c));
    wood.setColorAt(1, QColor(0xa8, 0x63, 0x34));
    p.fillRect(QRectF(0, 442, kPanelW, kPanelH - 442), wood);
    inkLine(p, QPointF(-5, 442), QPointF(kPanelW + 5, 442), pal::ink, kLine);
    p.fillRect(QRectF(0, 443, kPanelW, 5), QColor(0xe0, 0xa8, 0x70));
    for (int x = 60; x < kPanelW; x += 120) inkLine(p, QPointF(x, 452), QPointF(x, kPanelH + 4), QColor(0x8e, 0x50, 0x28), 2);
    inkLine(p, QPointF(-5, 466), QPointF(kPanelW + 5, 466), QColor(0x8e, 0x50, 0x28), 2);
    p.end();
    return img;
}

void fish(Art& art) {
    const QImage back = fishScene();
    art.jpeg(QStringLiteral("design/picPeixe.jpg"), back);
    art.jpeg(QStringLiteral("design/imgTituloPeixe.jpg"),
             titleBanner(back, QPoint(345, 9), QSize(272, 54), titleLetters(QStringLiteral("Pega Peixe"), {pal::blue, pal::orange}, 46),
                         QColor(0xff, 0xf4, 0xd6), pal::blue));
    art.gif(QStringLiteral("design/imgPeixe0.gif"), art.renderContent(QStringLiteral("animals/fish3"), QSize(37, 62)), QColor(0xb8, 0xe2, 0xf4));
}

// ---------------------------------------------------------------- quiz

const QColor kQuizSpot(0xfd, 0xf3, 0xd8);  // under the answer icons (their GIFs are blended onto it)

void quiz(Art& art) {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    skyGradient(p, QRectF(0, 0, kPanelW, kPanelH), QColor(0xc9, 0xb8, 0xf0), QColor(0xe9, 0xe1, 0xfa));
    dots(p, QRectF(0, 0, kPanelW, kPanelH), 40, 4, QColor(255, 255, 255, 110));
    // a wooden frame round the quiz picture (38,45) 410x400
    const QRectF pic(38, 45, 410, 400);
    const QRectF outer = pic.adjusted(-12, -12, 12, 12);
    inkRoundRect(p, outer.translated(4, 5), 10, QColor(0x2b, 0x1a, 0x10, 60), 0);
    inkRoundRect(p, outer, 10, pal::brown, kLine);
    inkRoundRect(p, outer.adjusted(4, 4, -4, -4), 7, pal::lightBrown, 0);
    p.fillRect(pic.adjusted(-2, -2, 2, 2), pal::ink);
    p.fillRect(pic, QColor(0x7e, 0xc8, 0xea));
    // the title "Quem é?" on its place (472,8) 242x41, whose border the game
    // draws on the place's outer pixels: the lettering, accent, outline and
    // shadow included, keeps two pixels clear of it all round
    Lettering t = titleLetters(QStringLiteral("Quem é?"), {pal::orange, pal::yellow, pal::red}, 44);
    t.outlineWidth = 2.8;
    t.bounce = 0.6;
    t.tilt = 2;
    drawLettering(p, t, QRectF(475, 10, 236, 36));
    // the answer places: light round spots on a soft panel
    inkRoundRect(p, QRectF(486, 80, 212, 380), 30, QColor(255, 255, 255, 120), 0);
    for (const QPoint& at : {QPoint(602, 100), QPoint(502, 190), QPoint(602, 279), QPoint(502, 368)}) {
        const QPointF c(at.x() + 39.5, at.y() + 39.5);
        inkEllipse(p, c + QPointF(2, 3), 45, 45, QColor(0x2b, 0x1a, 0x10, 50), 0);
        inkEllipse(p, c, 45, 45, pal::orange, kLine);
        inkEllipse(p, c, 40, 40, kQuizSpot, 0);
    }
    // the score: a dark patch at (665,453) 49x25 with the word "Pontos" beside it
    inkRoundRect(p, QRectF(662, 450, 55, 31), 8, pal::navy, 2.4);
    Lettering score;
    score.text = QStringLiteral("Pontos");
    score.size = 22;
    score.colours = {pal::navy};
    score.outline = Qt::white;
    score.outlineWidth = 2.4;
    score.shadow = false;
    drawLettering(p, score, QRectF(578, 450, 84, 31));
    // the check box's strip (144,468) 241x17 stays plain and light
    inkRoundRect(p, QRectF(138, 465, 253, 22), 8, QColor(0xfb, 0xf8, 0xff), 0);
    // little question marks drifting about the free corners
    for (const QPointF& q : {QPointF(700, 210), QPointF(20, 468), QPointF(430, 470), QPointF(700, 68)}) {
        Lettering l;
        l.text = QStringLiteral("?");
        l.size = 26;
        l.colours = {Qt::white};
        l.outline = QColor(0x8a, 0x72, 0xc8);
        l.outlineWidth = 2;
        l.shadow = false;
        drawLettering(p, l, QRectF(q.x() - 12, q.y() - 14, 24, 28));
    }
    p.end();
    art.jpeg(QStringLiteral("design/picQuem.jpg"), img);

    QImage mark = blank(39, 38);
    QPainter m(&mark);
    questionMark(m, QRectF(0, 0, 39, 38), pal::yellow, 3);
    m.end();
    art.gif(QStringLiteral("design/imgQuestao.gif"), mark, QColor(0xa0, 0xd6, 0xee));
}

// ---------------------------------------------------------------- sounds

// Draws the SVG so that `part` of its view box (in view-box units) fills
// `target` exactly, mirrored about the part's middle when asked. A target of
// another shape than the part stretches the drawing.
void drawPart(Art& art, QPainter& p, const QString& name, const QRectF& part, const QRectF& target, bool mirror = false) {
    p.save();
    p.translate(target.topLeft());
    p.scale(target.width() / part.width(), target.height() / part.height());
    p.translate(-part.topLeft());
    if (mirror) {
        p.translate(part.center().x(), 0);
        p.scale(-1, 1);
        p.translate(-part.center().x(), 0);
    }
    art.drawSvg(p, name, QRectF(QPointF(0, 0), art.svgSize(name)));
    p.restore();
}

// Where a drawing of `part`'s shape stands: `width` pixels wide, its height
// stretched by `stretch`, its bottom at `foot`, its left edge at `left`.
QRectF standing(const QRectF& part, double width, double stretch, double left, double foot) {
    const double h = part.height() * width / part.width() * stretch;
    return QRectF(left, foot - h, width, h);
}

// The nine animals of the sounds board, each filling its hot zone (the
// zone less a pixel all round). Where a zone is much taller or wider than
// the animal, the animal is drawn a little taller or wider than its source
// and its young stand with it, so that the zone holds animals from side to
// side and top to bottom and nothing of them lies outside it.
void farmAnimals(Art& art, QPainter& p) {
    const auto inner = [](double x, double y, double w, double h) { return QRectF(x, y, w, h).adjusted(1, 1, -1, -1); };
    const QString cow = QStringLiteral("animals/cow"), dog = QStringLiteral("animals/dog"), sheep = QStringLiteral("animals/sheep"),
                  owl = QStringLiteral("animals/owl"), duck = QStringLiteral("animals/duck"), cat = QStringLiteral("animals/cat");
    art.drawContent(p, cow, inner(0, 200, 263, 206), Qt::AlignBottom | Qt::AlignHCenter);
    {  // the rooster drawn a little taller, the frog a little squatter
        const QString rooster = QStringLiteral("animals/rooster"), frog = QStringLiteral("animals/frog");
        const QRectF rz = inner(16, 56, 103, 123), rc = art.svgContent(rooster);
        const QRectF r = standing(rc, rz.width(), 1.18, rz.left(), rz.bottom());
        drawPart(art, p, rooster, rc, r);
        const QRectF fz = inner(632, 352, 76, 54), fc = art.svgContent(frog);
        const QRectF f = standing(fc, fz.height() * fc.width() / fc.height() * 1.22, 1 / 1.22, 0, fz.bottom());
        drawPart(art, p, frog, fc, f.translated(fz.center().x() - f.width() / 2, 0));
    }
    art.drawContent(p, QStringLiteral("animals/bird"), inner(168, 16, 99, 85), Qt::AlignCenter);
    {  // the dog sitting, her puppy in front of her hiding her paws
        const QRectF z = inner(472, 240, 113, 225), c = art.svgContent(dog);
        const double stretch = 1.12;
        const QRectF mother = standing(c, z.width(), stretch, z.left(), 0);
        drawPart(art, p, dog, c, mother.translated(0, z.top() - mother.top()));
        const double pw = 72;
        drawPart(art, p, dog, c, standing(c, pw, stretch, z.center().x() - pw / 2, z.bottom()), true);
    }
    {  // two sheep, the one behind standing on the far side of the other
        const QRectF z = inner(304, 248, 75, 141), c = art.svgContent(sheep);
        const double stretch = 1.2;
        const QRectF front = standing(c, z.width(), stretch, z.left(), z.bottom());
        const double bw = 64;
        drawPart(art, p, sheep, c, standing(c, bw, stretch, z.right() - bw, front.top() + 30));
        drawPart(art, p, sheep, c, front, true);
    }
    {  // the duck with her duckling behind her
        const QRectF z = inner(312, 400, 109, 62), c = art.svgContent(duck);
        const QRectF mother = standing(c, z.height() * c.width() / c.height() * 1.1, 1 / 1.1, 0, z.bottom());
        drawPart(art, p, duck, c, mother.translated(z.right() - mother.width(), 0));
        drawPart(art, p, duck, c, standing(c, 36, 1, z.left(), z.bottom()));
    }
    {  // the cat on the fence with her kitten
        const QRectF z = inner(400, 128, 103, 66), c = art.svgContent(cat);
        drawPart(art, p, cat, c, standing(c, z.height() * c.width() / c.height(), 1, z.left(), z.bottom()), true);
        const double kw = 36;
        drawPart(art, p, cat, c, standing(c, kw, 1, z.right() - kw, z.bottom()));
    }
    {  // the owl on her branch: her body (the source's wings, ear tufts and
       // feet, without the branch) fills the zone, the branch runs out of it
       // into the tree, which stands in front of the branch's end
        const QRectF z = inner(640, 8, 67, 95), whole = art.svgContent(owl);
        const QRectF body(72, 40, 368, 430);  // in the source's view box
        const QRectF target = standing(body, z.width(), 1.15, z.left(), z.bottom());
        const double kx = target.width() / body.width(), ky = target.height() / body.height();
        drawPart(art, p, owl, whole,
                 QRectF(target.left() + (whole.left() - body.left()) * kx, target.top() + (whole.top() - body.top()) * ky, whole.width() * kx,
                        whole.height() * ky));
        inkRoundRect(p, QRectF(709, 60, 20, 200), 6, pal::brown, kLine);
    }
}

QImage farm(Art& art) {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = 190;
    skyGradient(p, QRectF(0, 0, kPanelW, horizon + 10), QColor(0x7c, 0xc4, 0xe8), QColor(0xd9, 0xf1, 0xfb));
    sun(p, QPointF(142, 34), 14, kLine);
    cloud(p, QPointF(560, 128), 76, kLine);
    cloud(p, QPointF(306, 146), 56, kLine);
    // a little hill the rooster stands on
    hill(p, QRectF(-70, 174, 250, 70), mix(pal::green, Qt::white, 0.2), kLine);
    // the barn between the rooster, the bird and the cow
    {
        const QPointF foot(200, 196);
        const double w = 118, h = w * 0.8;
        QPainterPath body;
        body.moveTo(foot.x() - w / 2, foot.y());
        body.lineTo(foot.x() - w / 2, foot.y() - h * 0.55);
        body.lineTo(foot.x(), foot.y() - h * 0.95);
        body.lineTo(foot.x() + w / 2, foot.y() - h * 0.55);
        body.lineTo(foot.x() + w / 2, foot.y());
        body.closeSubpath();
        ink(p, body, pal::red, kLine);
        QPainterPath roof;
        roof.moveTo(foot.x() - w * 0.58, foot.y() - h * 0.5);
        roof.lineTo(foot.x(), foot.y() - h * 0.98);
        roof.lineTo(foot.x() + w * 0.58, foot.y() - h * 0.5);
        p.setPen(QPen(pal::ink, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roof);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(roof);
        const QRectF door(foot.x() - 20, foot.y() - 40, 40, 40);
        inkRoundRect(p, door, 2, Qt::white, kLine);
        inkLine(p, door.topLeft() + QPointF(3, 3), door.bottomRight() - QPointF(3, 1), pal::red, 3);
        inkLine(p, door.topRight() + QPointF(-3, 3), door.bottomLeft() + QPointF(3, -1), pal::red, 3);
        inkRoundRect(p, QRectF(foot.x() - 10, foot.y() - 70, 20, 16), 2, pal::yellow, kLine);
    }
    // meadow
    QPainterPath meadow;
    meadow.moveTo(-5, kPanelH + 5);
    meadow.lineTo(-5, horizon);
    meadow.cubicTo(200, horizon - 6, 420, horizon + 8, kPanelW + 5, horizon - 4);
    meadow.lineTo(kPanelW + 5, kPanelH + 5);
    meadow.closeSubpath();
    ink(p, meadow, pal::green, kLine);
    p.save();
    p.setClipPath(meadow);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(pal::green, Qt::white, 0.18));
    p.drawEllipse(QPointF(300, horizon + 40), 420, 60);
    p.restore();
    // the fence the cat sits on (under its place (400,128) 103x66)
    inkRoundRect(p, QRectF(384, 202, 136, 10), 3, pal::lightBrown, kLine);
    inkRoundRect(p, QRectF(384, 220, 136, 10), 3, pal::lightBrown, kLine);
    for (double x : {392.0, 451.0, 510.0}) inkRoundRect(p, QRectF(x - 5, 194, 10, 44), 3, pal::lightBrown, kLine);
    // the ponds of the duck and of the frog
    inkEllipse(p, QPointF(366, 482), 80, 18, pal::lightBlue, kLine);
    inkEllipse(p, QPointF(366, 479), 54, 7, QColor(0xb8, 0xe0, 0xf2), 0);
    inkEllipse(p, QPointF(670, 430), 50, 20, pal::lightBlue, kLine);
    inkEllipse(p, QPointF(670, 428), 32, 8, QColor(0xb8, 0xe0, 0xf2), 0);
    // flowers and tufts in the free grass
    const QPointF free[] = {{280, 230}, {450, 300}, {420, 360}, {600, 250}, {620, 320}, {280, 420}, {460, 440},
                            {150, 430}, {40, 440}, {230, 460}, {700, 470}, {610, 470}};
    int n = 0;
    for (const QPointF& f : free) {
        if (n % 2) flower(p, f, 7, n % 4 == 1 ? pal::red : pal::yellow, 2);
        else tuft(p, f, 16, pal::darkGreen, 2);
        ++n;
    }
    farmAnimals(art, p);
    p.end();
    return img;
}

void sounds(Art& art) {
    const QImage back = farm(art);
    art.jpeg(QStringLiteral("design/picSom.jpg"), back);
    art.jpeg(QStringLiteral("design/imgTituloSom.jpg"),
             titleBanner(back, QPoint(289, 9), QSize(336, 71), titleLetters(QStringLiteral("Sons dos Animais"), {pal::red, pal::blue, pal::orange}, 50),
                         QColor(0xff, 0xf4, 0xd6), pal::orange));
}

// ---------------------------------------------------------------- counting

QImage meadowWithPen(Art& art) {
    QImage img = canvas(kPanelW, kPanelH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = 176;
    skyGradient(p, QRectF(0, 0, kPanelW, horizon + 10), QColor(0x7c, 0xc4, 0xe8), QColor(0xd9, 0xf1, 0xfb));
    cloud(p, QPointF(200, 150), 70, kLine);
    cloud(p, QPointF(40, 130), 50, kLine);
    hill(p, QRectF(-100, horizon - 30, 500, 90), mix(pal::green, Qt::white, 0.35), kLine);
    // the meadow, then the pen's grass a little brighter
    p.fillRect(QRectF(0, horizon, kPanelW, kPanelH - horizon), pal::green);
    inkLine(p, QPointF(-5, horizon), QPointF(kPanelW + 5, horizon), pal::ink, kLine);
    p.fillRect(QRectF(427, 185, kPanelW - 427, 259), QColor(0x8d, 0xd1, 0x62));
    for (int i = 0; i < 10; ++i) tuft(p, QPointF(30 + i * 40 + (i % 2) * 12, 215 + (i * 53) % 230), 14, pal::darkGreen, 2);
    for (int i = 0; i < 5; ++i) flower(p, QPointF(60 + i * 80, 460 + (i % 2) * 10), 6, i % 2 ? pal::yellow : pal::pink, 1.8);
    // tufts in the pen, above the band just inside the bottom fence where the lowest counted cows stand
    for (int i = 0; i < 6; ++i) tuft(p, QPointF(460 + i * 42, 230 + (i * 61) % 150), 12, pal::darkGreen, 2);
    // grandmother's house at the top right, she looks out of its window
    p.fillRect(QRectF(586, 0, kPanelW - 586, 200), QColor(0xff, 0xe1, 0xb0));
    for (int y = 12; y < 190; y += 16) inkLine(p, QPointF(588, y), QPointF(kPanelW + 2, y), QColor(0xf0, 0xc8, 0x8c), 2);
    p.fillRect(QRectF(586, 190, kPanelW - 586, 12), pal::grey);
    inkLine(p, QPointF(586, 190), QPointF(kPanelW + 2, 190), pal::ink, 2);
    inkLine(p, QPointF(586, 202), QPointF(kPanelW + 2, 202), pal::ink, kLine);
    inkLine(p, QPointF(586, -2), QPointF(586, 202), pal::ink, kLine);
    const QRectF win(596, 8, 116, 150);
    inkRoundRect(p, win.adjusted(-6, -6, 6, 6), 8, pal::brown, kLine);
    p.fillRect(win, QColor(0xbf, 0xe6, 0xf7));
    art.drawContent(p, QStringLiteral("animals/elderly_woman"), win.adjusted(2, 6, -2, 0), Qt::AlignBottom | Qt::AlignHCenter);
    inkRoundRect(p, QRectF(win.left() - 12, win.bottom(), win.width() + 24, 14), 4, pal::lightBrown, kLine);
    inkRoundRect(p, win, 2, Qt::NoBrush, kLine);
    // flower box under the window
    for (int i = 0; i < 4; ++i) flower(p, QPointF(610 + i * 30, 170), 6, i % 2 ? pal::red : pal::yellow, 1.6);
    inkRoundRect(p, QRectF(598, 172, 114, 14), 3, pal::red, kLine);
    // the speech balloon, its tail pointing to her
    QPainterPath b;
    b.addRoundedRect(QRectF(292, 4, 286, 134), 36, 36);
    QPainterPath tail;
    tail.moveTo(548, 40);
    tail.lineTo(604, 70);
    tail.lineTo(560, 96);
    tail.closeSubpath();
    ink(p, b.united(tail), Qt::white, kLine);
    // The pen's fence. A cow (73x44 on the panel) counts while its top-left
    // corner lies at x >= 427 and y <= 400, so a counted cow covers columns
    // 427 on and rows up to 443: the left fence ends at column 426 and the
    // bottom fence begins at row 444. A cow a pixel further left or lower
    // already stands on the fence, one further still in front of it.
    fenceInside(p, QRectF(413, 170, 167, 26), false, 38, 2.4);
    fenceInside(p, QRectF(413, 184, 14, 260), true, 30, 2.4);
    fenceInside(p, QRectF(408, 444, kPanelW + 8 - 408, 32), false, 40, 2.6);
    // the count's sign at the pen's lower right corner: (648,424) 57x49
    inkRoundRect(p, QRectF(642, 418, 69, 61), 8, QColor(0x6b, 0x3a, 0x1c), kLine);
    inkRoundRect(p, QRectF(647, 423, 59, 51), 6, QColor(0x4a, 0x28, 0x12), 0);
    for (const QPointF& n : {QPointF(648, 424), QPointF(705, 424), QPointF(648, 473), QPointF(705, 473)}) inkEllipse(p, n, 2, 2, pal::grey, 0);
    p.end();
    return img;
}

void counting(Art& art) {
    const QImage back = meadowWithPen(art);
    art.jpeg(QStringLiteral("design/picContar.jpg"), back);
    Lettering l = titleLetters(QStringLiteral("Vamos Contar"), {pal::darkGreen}, 46);
    l.outline = QColor(0xf4, 0xff, 0xea);
    l.shadow = false;
    QImage title = titleBanner(back, QPoint(9, 9), QSize(255, 60), l, QColor(0xc9, 0xee, 0xb2), pal::darkGreen);
    art.jpeg(QStringLiteral("design/imgTituloContar.jpg"), title);
    art.gif(QStringLiteral("design/imgVacaContar.gif"), art.renderContent(QStringLiteral("animals/cow_small"), QSize(89, 60)), pal::green);
}

// ---------------------------------------------------------------- icon

void programIcon(Art& art) {
    for (int s : {32, 16}) {
        QImage img = blank(s, s);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const double r = s / 2.0 - 0.6;
        inkEllipse(p, QPointF(s / 2.0, s / 2.0), r, r, pal::yellow, s / 16.0);
        QPainterPath disc;
        disc.addEllipse(QPointF(s / 2.0, s / 2.0), r - 0.5, r - 0.5);
        p.setClipPath(disc);
        // the cow's face: the head part of the cow's drawing
        const QString cow = QStringLiteral("animals/cow");
        const QRectF head(236, 50, 258, 258);
        const QSizeF vb = art.svgSize(cow);
        const double k = s / head.width();
        art.drawSvg(p, cow, QRectF(-head.left() * k, -head.top() * k, vb.width() * k, vb.height() * k));
        p.setClipping(false);
        inkEllipse(p, QPointF(s / 2.0, s / 2.0), r, r, Qt::NoBrush, s / 16.0);
        p.end();
        art.png(QStringLiteral("design/icon%1.png").arg(s), img);
    }
}

}  // namespace

void makeDesign(Art& art) {
    windowBackground(art);
    frame(art);
    entry(art);
    menu(art);
    flies(art);
    syllables(art);
    fish(art);
    quiz(art);
    sounds(art);
    counting(art);
    programIcon(art);
}

}  // namespace art
