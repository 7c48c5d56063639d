#pragma once
// Backgrounds for the animal pictures, and the fish of the aquarium.

#include <QPainter>
#include <QRectF>

namespace art {
class Art;

enum class Habitat { Meadow, Farm, Savanna, Jungle, Ice, Forest, Sea, Home };

// Paints a whole background of `size`, the ground beginning at `groundY`.
// `soft` (0..1) pales every colour towards white, for the syllable cards.
void habitat(QPainter& p, QSizeF size, Habitat h, double groundY, double line, double soft = 0);

// A wedge of cheese standing at `foot`, `w` wide.
void cheese(QPainter& p, QPointF foot, double w, double line, double soft = 0);

// A flat dark oval on the ground under an animal's feet.
void groundShadow(QPainter& p, QPointF centre, double w);

// Fish n (1..5) swimming sideways: its middle at `c`, `len` long, head to the
// right or the left (the sources are drawn head down, for falling).
void swimmingFish(Art& art, QPainter& p, int n, QPointF c, double len, bool headRight);

// The glass fish tank, 148x122 at scale 1: `water` (0..1) fills it,
// `fish` of the five kinds swim in it. A wooden frame round its top has the
// mouth cut into it; aquariumMouth() is the mouth's outline at scale 1.
void drawAquarium(Art& art, QPainter& p, const QRectF& box, double water, int fish);
QRectF aquariumMouth();
}  // namespace art
