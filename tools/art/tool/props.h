#pragma once
// Drawing helpers shared by every picture: outlined shapes, lettering and
// the small props of the scenes (clouds, sun, hills, flowers, trees, fences).
// All follow the game's style: flat colours, a dark round-joined outline.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <vector>

namespace art {

QColor mix(QColor a, QColor b, double t);  // t = 0 gives a, 1 gives b
QColor darker(QColor c, double amount = 0.18);

// Fills `path` and outlines it in ink with line width `w` (0: no outline).
void ink(QPainter& p, const QPainterPath& path, const QBrush& fill, double w);
void inkEllipse(QPainter& p, QPointF c, double rx, double ry, const QBrush& fill, double w);
void inkRoundRect(QPainter& p, const QRectF& r, double radius, const QBrush& fill, double w);
void inkLine(QPainter& p, QPointF a, QPointF b, QColor c, double w);

QFont comic(double pixelSize, bool italic = false);

// One colour per letter (cycled), or a single colour when only one is given.
struct Lettering {
    QString text;
    double size = 48;            // font pixel size before fitting
    std::vector<QColor> colours;  // empty: yellow
    QColor outline{0x2b, 0x1a, 0x10};
    double outlineWidth = 6;     // of the outline round the letters (drawn half outside)
    bool shadow = true;          // a soft dark offset under the letters
    bool italic = false;
    double bounce = 0;           // letters step up and down by this many pixels
    double tilt = 0;             // degrees, alternating letter by letter
};
// Draws the lettering centred in `box`, shrunk to fit when it is too wide.
void drawLettering(QPainter& p, const Lettering& l, const QRectF& box);

// Scenery.
void skyGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom);
void cloud(QPainter& p, QPointF centre, double width, double line);
void sun(QPainter& p, QPointF centre, double radius, double line);
void hill(QPainter& p, const QRectF& r, QColor fill, double line);  // a round hill filling r's lower part
void flower(QPainter& p, QPointF centre, double radius, QColor petals, double line);
void tuft(QPainter& p, QPointF foot, double h, QColor c, double line);
void tree(QPainter& p, QPointF foot, double h, double line);
void bush(QPainter& p, QPointF foot, double w, double line);
void butterfly(QPainter& p, QPointF c, double s, QColor wings, double line);
// A wooden fence: posts every `gap` pixels from a to b (a horizontal or
// vertical run), two rails.
void fenceRun(QPainter& p, QPointF a, QPointF b, double postH, double gap, double line);
// A wooden fence drawn wholly inside `box`, outlines included, for a fence
// whose edge must fall on an exact pixel. Across: seen from the front, its
// top rail and flat-topped posts flush with the box's top, posts every about
// `gap` pixels. Along the height (`alongHeight`): a run going away from the
// viewer, a rail down the box's middle with posts one above the other.
void fenceInside(QPainter& p, const QRectF& box, bool alongHeight, double gap, double line);
void musicNote(QPainter& p, QPointF head, double s, QColor c, double line, bool twin = false);
void loudspeaker(QPainter& p, const QRectF& r, double line, bool facingRight = true);
void questionMark(QPainter& p, const QRectF& box, QColor fill, double outline);

// A soft dark blur under a shape picture (alpha only), for drop shadows.
QImage softShadow(const QImage& shape, int radius, QColor colour);
// The highlighted twin of a menu icon: a bright rim round the drawing and
// the drawing itself a little brighter; same size.
QImage highlighted(const QImage& icon);

}  // namespace art
