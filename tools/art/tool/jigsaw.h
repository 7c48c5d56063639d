#pragma once
// The nine jigsaw pieces of a 410x400 quiz picture.
//
// Every pixel of the picture belongs to exactly one piece. Each piece has a
// fixed rectangle (the game places it there); the pieces' rectangles overlap
// in bands, and across each band one piece reaches the other with a round
// knob, so that the opaque pixels of piece k have exactly its rectangle
// (clipped to the picture) as bounding box.

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace art {

inline constexpr int kQuizW = 410, kQuizH = 400;

// Piece k (1..9) is kPieceRects[k - 1].
inline const std::array<QRect, 9> kPieceRects{{
    {0, 0, 136, 154}, {112, 0, 188, 147}, {255, 0, 156, 133},
    {0, 117, 161, 150}, {106, 105, 199, 195}, {240, 105, 171, 164},
    {0, 246, 164, 154}, {101, 267, 209, 133}, {257, 246, 154, 154},
}};

// owner[y * kQuizW + x] is the index (0..8) of the piece holding the pixel.
// On a broken layout returns an empty vector and says why in `error`.
std::vector<int> jigsawOwners(QString* error);

// Piece k (0..8) of `whole` (410x400): a picture of the piece's rectangle
// size, the piece's pixels opaque and all else transparent.
QImage cutPiece(const QImage& whole, const std::vector<int>& owners, int k);

}  // namespace art
