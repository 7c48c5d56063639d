#include "jigsaw.h"

#include <algorithm>

namespace art {
namespace {

// The part of each piece that is not a knob, as inclusive pixel bounds.
// Where two bases overlap at a corner the lower piece number takes the pixel.
struct Bounds {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
constexpr std::array<Bounds, 9> kBases{{
    {0, 0, 135, 116},     {136, 0, 299, 146},   {300, 0, 409, 132},
    {0, 117, 160, 245},   {161, 147, 239, 266}, {240, 133, 409, 268},
    {0, 246, 163, 399},   {164, 267, 256, 399}, {257, 269, 409, 399},
}};

enum class Dir { Left, Right, Up, Down };

// A knob of piece `from` pushed into piece `into`: it starts at the base line
// `base` (the first pixel row/column past the owner's base), runs in `dir`
// to the far pixel `reach` (which lies on the owner's rectangle edge), and is
// centred at `along` on the other axis.
struct Knob {
    int from, into;
    Dir dir;
    int base, reach, along;
};
constexpr std::array<Knob, 12> kKnobs{{
    {1, 0, Dir::Left, 135, 112, 58},
    {2, 1, Dir::Left, 299, 255, 66},
    {0, 3, Dir::Down, 117, 153, 68},
    {4, 1, Dir::Up, 146, 105, 200},
    {5, 2, Dir::Up, 132, 105, 352},
    {4, 3, Dir::Left, 160, 106, 196},
    {4, 5, Dir::Right, 240, 304, 206},
    {3, 6, Dir::Down, 246, 266, 80},
    {4, 7, Dir::Down, 267, 299, 201},
    {8, 5, Dir::Up, 268, 246, 333},
    {7, 6, Dir::Left, 163, 101, 333},
    {7, 8, Dir::Right, 257, 309, 334},
}};

// Whether pixel (u along the knob's axis from its base, v across it from its
// centre line) lies in a knob of length `len`: a round head whose far pixel
// is exactly at len - 1, on a neck a little narrower than the head.
bool inKnob(int u, int v, int len) {
    if (u < 0 || u >= len) return false;
    const int r = std::clamp(len * 9 / 20, 9, 25);
    const int c = len - 1 - r;  // head centre
    if ((u - c) * (u - c) + v * v <= r * r) return true;
    const int neck = std::max(5, r * 5 / 8);
    // the neck flares a little where it meets the piece
    const int flare = u < 4 ? 4 - u : 0;
    return u <= c && std::abs(v) <= neck + flare;
}

}  // namespace

std::vector<int> jigsawOwners(QString* error) {
    std::vector<int> owner(size_t(kQuizW) * kQuizH, -1);
    for (int y = 0; y < kQuizH; ++y)
        for (int x = 0; x < kQuizW; ++x)
            for (int k = 0; k < 9; ++k)
                if (kBases[k].contains(x, y)) {
                    owner[size_t(y) * kQuizW + x] = k;
                    break;
                }
    for (int i = 0; i < kQuizW * kQuizH; ++i)
        if (owner[i] < 0) {
            if (error) *error = QStringLiteral("pixel %1,%2 belongs to no piece").arg(i % kQuizW).arg(i / kQuizW);
            return {};
        }
    for (const Knob& k : kKnobs) {
        const int step = (k.dir == Dir::Left || k.dir == Dir::Up) ? -1 : 1;
        const int len = (k.reach - k.base) * step + 1;
        for (int u = 0; u < len; ++u)
            for (int v = -len; v <= len; ++v) {
                if (!inKnob(u, v, len)) continue;
                const bool horizontal = k.dir == Dir::Left || k.dir == Dir::Right;
                const int x = horizontal ? k.base + step * u : k.along + v;
                const int y = horizontal ? k.along + v : k.base + step * u;
                if (x < 0 || y < 0 || x >= kQuizW || y >= kQuizH) continue;
                int& o = owner[size_t(y) * kQuizW + x];
                if (o != k.into && o != k.from) {
                    if (error) *error = QStringLiteral("the knob of piece %1 reaches into piece %2 at %3,%4").arg(k.from + 1).arg(o + 1).arg(x).arg(y);
                    return {};
                }
                o = k.from;
            }
    }
    // Every piece's opaque pixels must span exactly its rectangle.
    const QRect picture(0, 0, kQuizW, kQuizH);
    for (int k = 0; k < 9; ++k) {
        int x0 = kQuizW, y0 = kQuizH, x1 = -1, y1 = -1;
        for (int y = 0; y < kQuizH; ++y)
            for (int x = 0; x < kQuizW; ++x)
                if (owner[size_t(y) * kQuizW + x] == k) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        const QRect got(QPoint(x0, y0), QPoint(x1, y1));
        const QRect want = kPieceRects[k].intersected(picture);
        if (got != want) {
            if (error)
                *error = QStringLiteral("piece %1 spans %2,%3 %4x%5 instead of %6,%7 %8x%9")
                             .arg(k + 1).arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())
                             .arg(want.x()).arg(want.y()).arg(want.width()).arg(want.height());
            return {};
        }
    }
    return owner;
}

QImage cutPiece(const QImage& whole, const std::vector<int>& owners, int k) {
    const QRect r = kPieceRects[k];
    QImage piece(r.size(), QImage::Format_ARGB32);
    piece.fill(Qt::transparent);
    const QImage src = whole.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const int sx = r.x() + x, sy = r.y() + y;
            if (sx >= kQuizW || sy >= kQuizH) continue;
            if (owners[size_t(sy) * kQuizW + sx] == k) piece.setPixel(x, y, src.pixel(sx, sy) | 0xff000000u);
        }
    return piece;
}

}  // namespace art
