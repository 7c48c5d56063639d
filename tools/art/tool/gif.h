#pragma once
// A small GIF89a writer: one image, a palette of at most 255 picture colours
// plus one entry kept for the transparent colour, LZW compressed.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace art {

struct GifResult {
    QByteArray bytes;
    int colours = 0;       // picture colours in the palette (without the transparent one)
    QString error;         // empty when the file was written and read back correctly
};

// Pixels with alpha below 128 become transparent; the others are blended onto
// `matte` (the colour the picture will stand on) so that anti-aliased edges
// do not show a fringe, then quantised to 255 colours (median cut).
GifResult encodeGif(const QImage& image, QColor matte);

}  // namespace art
