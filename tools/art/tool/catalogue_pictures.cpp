// The pictures the game looks up in its catalogue: the menu's icons, the
// aquarium and its fish, the quiz (whole pictures, jigsaw pieces, answer
// icons) and the syllable cards.

#include "art.h"
#include "jigsaw.h"
#include "pictures.h"
#include "props.h"
#include "scenery.h"

#include <QPainterPath>

namespace art {
namespace {

// The menu backdrop shows round the icons: a light cream pad.
const QColor kMenuPad(0xff, 0xf6, 0xde);

// The side and top lean out of `r` by 18% of its width and 16% of its height, so a caller must
// leave that much room to the right and above. For the 28 pixel blocks of the cow icon that is
// about 5 and 4.5 pixels: the second block ends at 143 and its side at 148, just inside the 150
// pixel picture.
void letterBlock(QPainter& p, const QRectF& r, const QString& text, QColor face, double line) {
    // a toy block: front face and a darker side
    QPainterPath side;
    side.moveTo(r.topRight());
    side.lineTo(r.topRight() + QPointF(r.width() * 0.18, -r.height() * 0.16));
    side.lineTo(r.bottomRight() + QPointF(r.width() * 0.18, -r.height() * 0.16));
    side.lineTo(r.bottomRight());
    side.closeSubpath();
    QPainterPath top;
    top.moveTo(r.topLeft());
    top.lineTo(r.topLeft() + QPointF(r.width() * 0.18, -r.height() * 0.16));
    top.lineTo(r.topRight() + QPointF(r.width() * 0.18, -r.height() * 0.16));
    top.lineTo(r.topRight());
    top.closeSubpath();
    ink(p, side, darker(face, 0.25), line);
    ink(p, top, mix(face, Qt::white, 0.35), line);
    // The front goes on last, so that its outline covers the seams where the side and the top meet
    // it.
    inkRoundRect(p, r, r.width() * 0.08, face, line);
    Lettering l;
    l.text = text;
    l.size = r.height() * 0.7;
    l.colours = {Qt::white};
    l.outlineWidth = line * 1.1;
    l.shadow = false;
    drawLettering(p, l, r.adjusted(2, 2, -2, -2));
}

void numberBadge(QPainter& p, QPointF c, double r, const QString& n, QColor fill, double line) {
    inkEllipse(p, c, r, r, fill, line);
    Lettering l;
    l.text = n;
    l.size = r * 1.7;
    l.colours = {Qt::white};
    l.outlineWidth = line * 1.2;
    l.shadow = false;
    drawLettering(p, l, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

// `body` is the piece without its knobs, which stand out 1.7 times `knob` above and to the right.
// With the body (8,54) 108x90 and a knob of 16 the piece reaches up to y 26.8 and right to x
// 143.2, so the picture has to be larger than the body by that much.
QPainterPath jigsawShape(const QRectF& body, double knob) {
    // a square piece with a knob on top and on the right, a blank at the bottom
    QPainterPath piece;
    piece.addRoundedRect(body, 8, 8);
    QPainterPath k;
    k.addEllipse(QPointF(body.left() + body.width() * 0.32, body.top() - knob * 0.7), knob, knob);
    // The neck starts at the circle's middle and runs half a knob into the body, so that the knob
    // and the body overlap and join into one shape.
    k.addRect(QRectF(body.left() + body.width() * 0.32 - knob * 0.6, body.top() - knob * 0.7, knob * 1.2, knob * 1.2));
    k.addEllipse(QPointF(body.right() + knob * 0.7, body.top() + body.height() * 0.55), knob, knob);
    k.addRect(QRectF(body.right() - knob * 0.5, body.top() + body.height() * 0.55 - knob * 0.6, knob * 1.2, knob * 1.2));
    // Each circle overlaps its neck. Under the default odd-even rule the overlap would count as a
    // hole in the union.
    k.setFillRule(Qt::WindingFill);
    QPainterPath blank;
    // The circle's centre lies a little inside the bottom edge, so the bite is open below and
    // exactly one `knob` deep (0.2 + 0.8).
    blank.addEllipse(QPointF(body.left() + body.width() * 0.55, body.bottom() - knob * 0.2), knob * 0.8, knob * 0.8);
    // Joining the areas, rather than just adding the paths together, leaves a single contour, so
    // inking the piece draws no lines across the necks.
    return piece.united(k).subtracted(blank);
}

void menuIcon(Art& art, const QString& name, const QImage& icon) {
    art.gif(QStringLiteral("MENU/%1.gif").arg(name), icon, kMenuPad);
    art.gif(QStringLiteral("MENU/%1S.gif").arg(name), highlighted(icon), kMenuPad);
}

}  // namespace

// Each block paints one icon on its own picture and ends the painter before handing the picture
// on. The six picture sizes are, in the same order, those of the `places` in menuBackdrop
// (150x130, 150x100, 150x155, 161x152, 150x150, 152x132), so a size changed here must change there
// too.
void makeMenuIcons(Art& art) {
    const double line = 2.4;
    {  // the fly and a swatter
        QImage img = blank(150, 130);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.save();
        p.translate(100, 52);
        // From here to the outer restore the coordinates are the swatter's own, upright round its
        // origin. The handle is drawn first and runs two pixels under the head, which hides its
        // end.
        p.rotate(-30);
        inkRoundRect(p, QRectF(-5, 18, 10, 56), 5, pal::lightBrown, line);
        QPainterPath head;
        head.addRoundedRect(QRectF(-27, -42, 54, 62), 12, 12);
        ink(p, head, pal::red, line);
        // The inner save keeps the clip to the mesh alone: its restore drops the clip but keeps
        // the tilt, which the head's second outline still needs.
        p.save();
        p.setClipPath(head);
        for (int i = -3; i <= 3; ++i) {
            inkLine(p, QPointF(i * 8, -44), QPointF(i * 8, 22), darker(pal::red, 0.3), 1.4);
            inkLine(p, QPointF(-30, -12 + i * 8), QPointF(30, -12 + i * 8), darker(pal::red, 0.3), 1.4);
        }
        p.restore();
        // The mesh lines run over the inner half of the outline, so the outline is inked again
        // without a fill.
        ink(p, head, Qt::NoBrush, line);
        p.restore();
        art.drawContent(p, QStringLiteral("animals/fly"), QRectF(6, 70, 96, 52));
        for (int i = 0; i < 3; ++i) inkLine(p, QPointF(12 + i * 11, 56 - i * 3), QPointF(19 + i * 11, 63 - i * 3), pal::darkGrey, 2.2);
        p.end();
        menuIcon(art, QStringLiteral("MOSCA"), img);
    }
    {  // the cow and its syllables
        QImage img = blank(150, 100);
        QPainter p(&img);
        art.drawContent(p, QStringLiteral("animals/cow"), QRectF(6, 7, 80, 86));
        letterBlock(p, QRectF(84, 50, 28, 28), QStringLiteral("VA"), pal::red, line * 0.9);
        letterBlock(p, QRectF(115, 58, 28, 28), QStringLiteral("CA"), pal::blue, line * 0.9);
        // the syllables as little sounds coming from the cow
        p.setRenderHint(QPainter::Antialiasing);
        // Two arcs of radius 8 and 15 round (96,28), open towards the cow. Qt counts arc angles in
        // sixteenths of a degree, so each runs from -40 to +40 degrees. The wide dark stroke goes
        // under the narrow orange one and leaves an edge of 1.1 pixels on either side.
        for (int i = 0; i < 2; ++i) {
            const double r = 8 + i * 7;
            p.setPen(QPen(pal::ink, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(96 - r, 28 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
            p.setPen(QPen(pal::orange, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(96 - r, 28 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        }
        p.end();
        menuIcon(art, QStringLiteral("COMOSELE"), img);
    }
    {  // the aquarium with a fish dropping in
        QImage img = blank(150, 155);
        QPainter p(&img);
        const QRectF tank(5, 40, 140, 115 * 0.985);
        drawAquarium(art, p, tank, 0.8, 3);
        p.setRenderHint(QPainter::Antialiasing);
        // the fish's head already dips into the mouth: the frame hides it
        // below the mouth's middle
        const double mouthMiddle = tank.top() + aquariumMouth().center().y() * tank.height() / 122.0;
        p.save();
        p.setClipRect(QRectF(0, 0, 150, mouthMiddle));
        art.drawContent(p, QStringLiteral("animals/fish3"), QRectF(58, 5, 28, 46));
        p.restore();
        for (int i = 0; i < 3; ++i) inkLine(p, QPointF(50 + i * 22, 6 + (i % 2) * 4), QPointF(50 + i * 22, 16 + (i % 2) * 4), pal::blue, 2.4);
        p.end();
        menuIcon(art, QStringLiteral("PEIXE"), img);
    }
    {  // a jigsaw piece with a question mark, the monkey peeking over it
        QImage img = blank(161, 152);
        QPainter p(&img);
        const QRectF body(8, 54, 108, 90);
        const QPainterPath piece = jigsawShape(body, 16);
        p.save();
        // The monkey is cut off 14 pixels below the body's top edge. The piece is painted
        // afterwards and covers that band across its own width, so the monkey seems to stand
        // behind it.
        p.setClipRect(QRectF(0, 0, 161, body.top() + 14));
        art.drawContent(p, QStringLiteral("animals/monkey"), QRectF(66, 4, 90, 108), Qt::AlignTop | Qt::AlignHCenter);
        p.restore();
        ink(p, piece, pal::blue, line);
        p.save();
        p.setClipPath(piece);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(pal::blue, Qt::white, 0.25));
        p.drawEllipse(QRectF(body.left() - 20, body.top() - 30, body.width() + 20, 54));
        p.restore();
        ink(p, piece, Qt::NoBrush, line);
        questionMark(p, QRectF(body.left() + 24, body.top() + 8, body.width() - 48, body.height() - 14), pal::yellow, 3.2);
        p.end();
        menuIcon(art, QStringLiteral("QUEM"), img);
    }
    {  // the rooster crowing, with notes and a loudspeaker
        QImage img = blank(150, 150);
        QPainter p(&img);
        art.drawContent(p, QStringLiteral("animals/rooster"), QRectF(4, 20, 98, 124));
        loudspeaker(p, QRectF(98, 98, 48, 44), 2.0, true);
        musicNote(p, QPointF(106, 44), 30, pal::blue, 2.0);
        musicNote(p, QPointF(116, 86), 24, pal::red, 2.0, true);
        musicNote(p, QPointF(86, 18), 20, pal::orange, 1.8);
        p.end();
        menuIcon(art, QStringLiteral("SOMANIMAL"), img);
    }
    {  // three cows with their numbers
        QImage img = blank(152, 132);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath grass;
        grass.addRoundedRect(QRectF(6, 70, 140, 56), 26, 26);
        ink(p, grass, pal::green, line);
        const QString cow = QStringLiteral("animals/cow_small");
        // The cow at the back comes first, so the two in front overlap it by a few pixels where
        // their boxes meet (76 to 80). The numbers follow the places from left to right, not this
        // drawing order.
        art.drawContent(p, cow, QRectF(44, 34, 66, 46));
        art.drawContent(p, cow, QRectF(6, 76, 70, 48));
        art.drawContent(p, cow, QRectF(78, 76, 70, 48));
        numberBadge(p, QPointF(24, 58), 13, QStringLiteral("1"), pal::red, line);
        numberBadge(p, QPointF(76, 18), 13, QStringLiteral("2"), pal::orange, line);
        numberBadge(p, QPointF(129, 58), 13, QStringLiteral("3"), pal::blue, line);
        p.end();
        menuIcon(art, QStringLiteral("CONTAR"), img);
    }
}

void makeAquarium(Art& art) {
    // Water first, then fish: empty and dry, a little water, more water and a
    // fish, ... full of water and fish.
    struct Stage { const char* name; double water; int fish; };
    // Each row gives the file name, the share of water from 0 to 1 and the number of fish.
    const Stage stages[] = {{"A0", 0, 0}, {"A2", 0.22, 0}, {"A5", 0.45, 1}, {"A8", 0.64, 2}, {"A11", 0.82, 3}, {"A99", 1.0, 5}};
    // the aquarium stands in front of the fish game's far hills
    const QColor behind(0x9c, 0xd6, 0x8a);
    for (const Stage& s : stages) {
        QImage img = blank(148, 122);
        QPainter p(&img);
        drawAquarium(art, p, QRectF(0, 0, 148, 122), s.water, s.fish);
        p.end();
        // This matte is the colour of the hills in fishScene. The two must stay equal for the
        // aquarium's edges to melt into the backdrop.
        art.gif(QStringLiteral("PEIXE/%1.gif").arg(QLatin1String(s.name)), img, behind);
    }
    // The falling fish, head down, at their game sizes; they fall across the sky.
    const QSize sizes[] = {{38, 58}, {52, 83}, {38, 62}, {24, 45}, {32, 61}};
    const QColor sky(0xb8, 0xe2, 0xf4);
    // `sizes` is indexed from 0 while files and sources count from 1, so the third size, 38x62,
    // belongs to fish3 and P3. The single sky colour stands in for a gradient, and lies about two
    // thirds of the way from fishScene's upper sky colour to its lower one.
    for (int i = 0; i < 5; ++i)
        art.gif(QStringLiteral("PEIXE/P%1.gif").arg(i + 1), art.renderContent(QStringLiteral("animals/fish%1").arg(i + 1), sizes[i]), sky);
}

namespace {

// One row yields all of an animal's quiz files: `name` is the stem of the whole picture (.jpg),
// the pieces (1 to 9) and the icon (I). `icon` must be square, as only its width sets the scale,
// and it may reach outside the view box: a negative top leaves badge colour showing above the
// head.
struct QuizAnimal {
    const char* name;     // catalogue name
    const char* svg;      // source
    Habitat where;
    QRectF icon;          // part of the view box shown in the answer icon (empty: the whole drawing)
    QColor badge;
};

void quizQuestion(Art& art) {
    // Unlike a blank() picture, a new QImage has undefined pixels, so the fill over the whole
    // rectangle has to come before anything else.
    QImage img(kQuizW, kQuizH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // rays of light behind a big question mark
    p.fillRect(img.rect(), QColor(0x7e, 0xc8, 0xea));
    const QPointF c(205, 180);
    // Stepping by two paints every other one of sixteen 22.5 degree sectors, so eight rays
    // alternate with gaps of the same width.
    for (int i = 0; i < 16; i += 2) {
        QPainterPath ray;
        ray.moveTo(c);
        ray.arcTo(QRectF(c.x() - 600, c.y() - 600, 1200, 1200), i * 22.5, 22.5);
        ray.closeSubpath();
        p.fillPath(ray, QColor(0xa6, 0xda, 0xf1));
    }
    cloud(p, QPointF(70, 60), 100, 3);
    cloud(p, QPointF(350, 90), 84, 3);
    hill(p, QRectF(-80, 300, 330, 170), mix(pal::green, Qt::white, 0.25), 3);
    hill(p, QRectF(170, 310, 330, 160), pal::green, 3);
    for (int i = 0; i < 6; ++i) {
        const QColor petals[] = {pal::red, pal::pink, pal::yellow, pal::orange};
        flower(p, QPointF(30 + i * 68 + (i % 2) * 10, 352 + (i % 3) * 12), 9, petals[i % 4], 2.4);
    }
    tuft(p, QPointF(120, 392), 18, pal::darkGreen, 2.4);
    tuft(p, QPointF(300, 396), 16, pal::darkGreen, 2.4);
    // a soft glow, then the mark
    p.setPen(Qt::NoPen);
    // The glow fades to nothing at radius 170, the radius of the circle it fills, so no rim shows.
    // This also needs the pen switched off.
    QRadialGradient glow(c, 170);
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(0.6, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 170, 170);
    questionMark(p, QRectF(100, 30, 210, 290), pal::yellow, 10);
    // little sparkles
    for (const QPointF& s : {QPointF(90, 150), QPointF(330, 210), QPointF(300, 40)}) {
        QPainterPath star;
        // The corners alternate between radius 15 and 5 in steps of 45 degrees, which makes a star
        // of four points.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4, r = k % 2 ? 5 : 15;
            const QPointF q(s.x() + std::cos(a) * r, s.y() + std::sin(a) * r);
            k ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        ink(p, star, Qt::white, 2.4);
    }
    p.end();
    art.jpeg(QStringLiteral("QUEM/QUESTAO.jpg"), img, kCatalogueMaxBytes);
}

// Paints the badge, then the animal clipped to it, then the ring over both. The 79 pixel size and
// its centre at 39.5 match the round spots that quiz() paints on the backdrop.
QImage answerIcon(Art& art, const QuizAnimal& a) {
    QImage img = blank(79, 79);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(39.5, 39.5);
    const double r = 37;
    inkEllipse(p, c, r, r, a.badge, 0);
    QPainterPath disc;
    // The clip has radius 36 and the ring covers about 35.7 to 38.3, so the cut edge of the animal
    // is hidden under the ring.
    disc.addEllipse(c, r - 1, r - 1);
    p.save();
    p.setClipPath(disc);
    const QString svg = QStringLiteral("animals/%1").arg(QLatin1String(a.svg));
    if (a.icon.isEmpty()) {
        art.drawContent(p, svg, QRectF(c.x() - 29, c.y() - 30, 58, 60));
    } else {
        const QSizeF s = art.svgSize(svg);
        const double k = 2 * r / a.icon.width();
        // Places the whole drawing so that the corner of `icon` lands on the badge's upper left
        // corner at (2.5,2.5). For the dog k is 74/440, about 0.168, so the drawing starts at x
        // 2.5 - 6.7 = -4.2 and y 2.5 + 8.4 = 10.9. The box has the drawing's own proportions, so
        // fitting adds no offset.
        art.drawSvg(p, svg, QRectF(c.x() - r - a.icon.left() * k, c.y() - r - a.icon.top() * k, s.width() * k, s.height() * k));
    }
    p.restore();
    inkEllipse(p, c, r, r, Qt::NoBrush, 2.6);
    p.end();
    return img;
}

}  // namespace

// The same `owners` goes to cutPiece for each animal, so all of them are cut along the same lines.
void makeQuiz(Art& art, const std::vector<int>& owners) {
    quizQuestion(art);
    const QColor paleYellow(0xff, 0xe9, 0x8a), paleBlue(0xbf, 0xe3, 0xf3), paleGreen(0xc6, 0xe8, 0xb0), palePink(0xff, 0xd3, 0xdc);
    const QuizAnimal animals[] = {
        {"CACHORRO", "dog", Habitat::Meadow, QRectF(40, -50, 440, 440), paleBlue},
        {"ELEFANTE", "elephant", Habitat::Savanna, QRectF(), paleYellow},
        {"GIRAFA", "giraffe", Habitat::Savanna, QRectF(245, -35, 330, 330), paleBlue},
        {"LEAO", "lion", Habitat::Savanna, QRectF(35, -30, 420, 420), paleGreen},
        {"MACACO", "monkey", Habitat::Jungle, QRectF(60, -10, 400, 400), paleYellow},
        {"PINGUIM", "penguin", Habitat::Ice, QRectF(), paleBlue},
        {"URSO", "bear", Habitat::Forest, QRectF(55, -35, 400, 400), paleGreen},
    };
    for (const QuizAnimal& a : animals) {
        const QString name = QLatin1String(a.name);
        const QString svg = QStringLiteral("animals/%1").arg(QLatin1String(a.svg));
        QImage whole(kQuizW, kQuizH, QImage::Format_ARGB32_Premultiplied);
        {
            // The painter lives in its own scope so that it is finished before the picture is
            // encoded and cut.
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            const double ground = a.where == Habitat::Ice ? 300 : 292;
            habitat(p, QSizeF(kQuizW, kQuizH), a.where, ground, 3);
            const QRectF placed = art.svgContent(svg);
            // Estimates the scale drawContent will choose, because the shadow has to be painted
            // before the animal that stands on it. A 200x400 drawing gives min(1.7, 0.865), so it
            // is 173 wide and its shadow about 164. The width limit here is 340 rather than the
            // box's 354, so the shadow of a very wide animal stays at 323 or less.
            const double k = std::min(340 / placed.width(), 346 / placed.height());
            groundShadow(p, QPointF(205, 384), placed.width() * k * 0.95);
            art.drawContent(p, svg, QRectF(28, 40, 354, 346), Qt::AlignBottom | Qt::AlignHCenter);
        }
        art.jpeg(QStringLiteral("QUEM/%1.jpg").arg(name), whole, kCatalogueMaxBytes);
        // The pieces come from the painted picture, not from the written JPEG, so they carry no
        // compression marks. Piece k is saved under k + 1.
        for (int k = 0; k < 9; ++k)
            art.gif(QStringLiteral("QUEM/%1%2.gif").arg(name).arg(k + 1), cutPiece(whole, owners, k), Qt::white);
        // The matte equals kQuizSpot, the colour of the spots under the icons on the quiz
        // backdrop. Change both together.
        art.gif(QStringLiteral("QUEM/%1I.gif").arg(name), answerIcon(art, a), QColor(0xfd, 0xf3, 0xd8));
    }
}

void makeSyllableCards(Art& art) {
    // Each animal keeps a margin inside its card: `room` is the box its drawn
    // part is fitted into, standing on its bottom edge.
    struct Card { const char* name; const char* svg; Habitat where; int h; QRectF room; };
    // The rat's room ends at x 212, well short of the others, to leave space for the cheese on its
    // right.
    const Card cards[] = {
        {"ARARA", "macaw", Habitat::Jungle, 329, QRectF(26, 30, 226, 276)},
        {"CAVALO", "horse", Habitat::Farm, 329, QRectF(24, 34, 230, 276)},
        {"FOCA", "seal", Habitat::Sea, 329, QRectF(24, 40, 230, 270)},
        {"MACACO", "monkey", Habitat::Jungle, 330, QRectF(24, 30, 230, 280)},
        {"RATO", "rat", Habitat::Home, 330, QRectF(18, 70, 194, 240)},
        {"TATU", "armadillo", Habitat::Savanna, 330, QRectF(24, 60, 230, 250)},
        {"VACA", "cow", Habitat::Farm, 330, QRectF(24, 40, 230, 270)},
    };
    for (const Card& c : cards) {
        QImage img(278, c.h, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The ground starts at about y 217, while the rooms end between 306 and 310, so the
        // animals stand well forward on it rather than on the horizon.
        const double ground = c.h * 0.66;
        habitat(p, QSizeF(278, c.h), c.where, ground, 2.4, 0.35);
        const QString svg = QStringLiteral("animals/%1").arg(QLatin1String(c.svg));
        // The animal may be smaller than its room, so the rectangle returned here, not the room,
        // tells where the cheese goes.
        const QRectF drawn = art.drawContent(p, svg, c.room, Qt::AlignBottom | Qt::AlignHCenter);
        if (c.where == Habitat::Home) {
            // the rat's treat, just ahead of its nose
            const double w = 40;
            // The cheese is centred 26 pixels right of the animal, 6 of gap and half its width,
            // but no further than x 240, which keeps 18 pixels free at the card's edge. A rat
            // filling its room to 212 puts it at 238, so the limit matters only if the room is
            // widened.
            cheese(p, QPointF(std::min(drawn.right() + 6 + w / 2, 278 - 18 - w / 2), c.room.bottom()), w, 2.4);
        }
        p.end();
        art.jpeg(QStringLiteral("COMOSELE/%1.jpg").arg(QLatin1String(c.name)), img, kCatalogueMaxBytes);
    }
}

}  // namespace art
