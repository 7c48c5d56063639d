/*
 * Turns a QImage into the bytes of a single-image GIF and decodes them again to check the result.
 * encodeGif first reduces each pixel to a transparent mark or a colour blended onto the matte, and
 * counts the colours. The palette comes straight from those counts when there are at most 255,
 * otherwise from medianCut, with distance choosing the nearest entry. The transparent index
 * follows the last picture colour and sets the table size and the code width that lzw starts from.
 * lzw packs its codes through BitWriter.
 */
#include "gif.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {
namespace {

struct ColourCount {
    uint32_t rgb;
    int count;
    int c(int axis) const { return (rgb >> (16 - 8 * axis)) & 0xff; }
};

// Median cut: split the box with the widest (weighted) spread along its
// longest axis at the weighted median, until `wanted` boxes exist.
std::vector<uint32_t> medianCut(std::vector<ColourCount> colours, int wanted) {
    // A box is the range [begin, end) of `colours`, so splitting one reorders only that stretch
    // and leaves the other boxes valid.
    struct B {
        int begin, end;
        int axis = 0;
        long long score = 0;
    };
    auto measure = [&](B& b) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        long long n = 0;
        for (int i = b.begin; i < b.end; ++i) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], colours[i].c(a));
                hi[a] = std::max(hi[a], colours[i].c(a));
            }
            n += colours[i].count;
        }
        // green counts a little more, blue a little less, as the eye sees them
        const double w[3] = {1.0, 1.2, 0.8};
        double best = -1;
        for (int a = 0; a < 3; ++a) {
            const double r = (hi[a] - lo[a]) * w[a];
            if (r > best) {
                best = r;
                b.axis = a;
            }
        }
        // A box of one colour scores 0 and cannot be split; the +1 keeps a larger box above 0. A
        // red spread of 10 over 100 pixels gives 10 * 10 * 16 + 1 = 1601.
        b.score = (b.end - b.begin) > 1 ? static_cast<long long>(best * std::sqrt(static_cast<double>(n)) * 16) + 1 : 0;
    };
    std::vector<B> boxes{{0, static_cast<int>(colours.size())}};
    measure(boxes[0]);
    while (static_cast<int>(boxes.size()) < wanted) {
        auto it = std::max_element(boxes.begin(), boxes.end(), [](const B& a, const B& b) { return a.score < b.score; });
        if (it->score <= 0) break;
        B b = *it;
        std::stable_sort(colours.begin() + b.begin, colours.begin() + b.end,
                         [axis = b.axis](const ColourCount& x, const ColourCount& y) { return x.c(axis) < y.c(axis); });
        long long total = 0;
        for (int i = b.begin; i < b.end; ++i) total += colours[i].count;
        long long acc = 0;
        int cut = b.begin + 1;
        // Stopping before the last colour keeps both halves non-empty. Counts 1, 1, 5 do not reach
        // half of 7 within the loop, so the cut falls before the last colour; counts 5, 1, 1 are
        // cut after the first.
        for (int i = b.begin; i < b.end - 1; ++i) {
            acc += colours[i].count;
            cut = i + 1;
            if (acc * 2 >= total) break;
        }
        B left{b.begin, cut}, right{cut, b.end};
        measure(left);
        measure(right);
        *it = left;
        // This comes after the write through `it`, because push_back may move the storage and
        // invalidate the iterator.
        boxes.push_back(right);
    }
    std::vector<uint32_t> palette;
    for (const B& b : boxes) {
        // Each palette entry is the mean of its box weighted by pixel count. The division needs a
        // non-empty box, hence a non-empty `colours`.
        double s[3] = {0, 0, 0};
        long long n = 0;
        for (int i = b.begin; i < b.end; ++i) {
            for (int a = 0; a < 3; ++a) s[a] += double(colours[i].c(a)) * colours[i].count;
            n += colours[i].count;
        }
        const auto ch = [&](int a) { return static_cast<uint32_t>(std::clamp(int(s[a] / n + 0.5), 0, 255)); };
        palette.push_back((ch(0) << 16) | (ch(1) << 8) | ch(2));
    }
    return palette;
}

// Squared distance with green weighted most and blue least; the largest value, 9 * 255 * 255 =
// 585225, fits an int.
int distance(uint32_t a, uint32_t b) {
    const int dr = int((a >> 16) & 0xff) - int((b >> 16) & 0xff);
    const int dg = int((a >> 8) & 0xff) - int((b >> 8) & 0xff);
    const int db = int(a & 0xff) - int(b & 0xff);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Packs codes of varying width into bytes, lowest bits first. Between calls fewer than 8 bits wait
// in acc_, so a 12-bit code fills at most 19 of its 32 bits. Codes 4 and 5 at 3 bits each give 4 |
// 5 << 3 = 44, which finish() writes as one byte.
class BitWriter {
public:
    void put(int code, int bits) {
        acc_ |= static_cast<uint32_t>(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<char>(acc_ & 0xff));
            acc_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        if (count_ > 0) bytes_.push_back(static_cast<char>(acc_ & 0xff));
        acc_ = 0;
        count_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    uint32_t acc_ = 0;
    int count_ = 0;
};

// Variable-length LZW as GIF wants it: clear code first, the code width grows
// when a new code no longer fits, the table is cleared when full.
QByteArray lzw(const std::vector<uint8_t>& indices, int minCodeSize) {
    // Codes below clearCode stand for the indices themselves, so every index must be smaller than
    // it. With minCodeSize 2 the clear code is 4, the end code 5 and the first table code 6.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitWriter out;
    int codeSize = minCodeSize + 1;
    int nextCode = endCode + 1;
    // table[prefix * 256 + byte] = code (0 = none)
    std::vector<uint16_t> table(4096 * 256, 0);
    out.put(clearCode, codeSize);
    if (indices.empty()) {
        out.put(endCode, codeSize);
        return out.finish();
    }
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint8_t k = indices[i];
        // 0 can mean no entry because assigned codes start at endCode + 1. For indices 0, 0, 0
        // with minCodeSize 2, the first pair gets code 6, the next lookup finds it, and the output
        // is 4, 0, 6, 5.
        const uint16_t found = table[prefix * 256 + k];
        if (found) {
            prefix = found;
            continue;
        }
        out.put(prefix, codeSize);
        if (nextCode < 4096) {
            table[prefix * 256 + k] = static_cast<uint16_t>(nextCode);
            ++nextCode;
            // The decoder adds each entry one code later than this loop, so the width grows late
            // too: from 3 bits it becomes 4 once code 8 is assigned and nextCode is 9, not when
            // nextCode reaches 8.
            if (nextCode > (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        if (nextCode >= 4096) {
            // The clear code goes out at the old width, which the decoder uses until it has read
            // it.
            out.put(clearCode, codeSize);
            std::fill(table.begin(), table.end(), 0);
            codeSize = minCodeSize + 1;
            nextCode = endCode + 1;
        }
        prefix = k;
    }
    // The loop writes a run only when the next index breaks it, so the last run is still pending.
    out.put(prefix, codeSize);
    out.put(endCode, codeSize);
    return out.finish();
}

void put16(QByteArray& b, int v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>((v >> 8) & 0xff));
}

}  // namespace

GifResult encodeGif(const QImage& source, QColor matte) {
    GifResult result;
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const uint32_t m = matte.rgb() & 0xffffff;
    std::vector<int64_t> flat(size_t(w) * h);  // -1 transparent, else rgb
    QHash<uint32_t, int> counts;
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a < 128) {
                flat[size_t(y) * w + x] = -1;
                continue;
            }
            // Adding 127 rounds to the nearest value: black at alpha 128 on a white matte gives (0
            // + 255 * 127 + 127) / 255 = 127.
            const auto blend = [&](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
            const uint32_t rgb = (uint32_t(blend(qRed(p), (m >> 16) & 0xff)) << 16) |
                                 (uint32_t(blend(qGreen(p), (m >> 8) & 0xff)) << 8) | uint32_t(blend(qBlue(p), m & 0xff));
            flat[size_t(y) * w + x] = rgb;
            ++counts[rgb];
        }
    }
    std::vector<uint32_t> palette;
    QHash<uint32_t, int> lookup;
    // The colours in a fixed order (most used first), so that the same
    // picture always gives the same file.
    std::vector<ColourCount> list;
    list.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) list.push_back({it.key(), it.value()});
    std::sort(list.begin(), list.end(), [](const ColourCount& a, const ColourCount& b) {
        return a.count != b.count ? a.count > b.count : a.rgb < b.rgb;
    });
    if (list.size() <= 255) {
        for (const ColourCount& c : list) {
            lookup.insert(c.rgb, static_cast<int>(palette.size()));
            palette.push_back(c.rgb);
        }
    } else {
        palette = medianCut(list, 255);
        // Each colour is matched on its own, so hash order does not matter here; at equal distance
        // the lower index wins.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            int best = 0, bestD = INT32_MAX;
            for (size_t i = 0; i < palette.size(); ++i) {
                const int d = distance(it.key(), palette[i]);
                if (d < bestD) {
                    bestD = d;
                    best = static_cast<int>(i);
                }
            }
            lookup.insert(it.key(), best);
        }
    }
    const int transparent = static_cast<int>(palette.size());
    // The smallest table that holds the colours and the transparent entry: 3 colours need 4
    // entries, so 2 bits; 4 colours need 5, so 3 bits.
    int bits = 1;
    while ((1 << bits) < transparent + 1) ++bits;
    const int tableSize = 1 << bits;

    std::vector<uint8_t> indices(flat.size());
    for (size_t i = 0; i < flat.size(); ++i)
        indices[i] = static_cast<uint8_t>(flat[i] < 0 ? transparent : lookup.value(static_cast<uint32_t>(flat[i])));

    // Filled in place, so the bytes are there even when the check below sets an error; callers
    // have to look at `error`.
    QByteArray& b = result.bytes;
    b.append("GIF89a", 6);
    put16(b, w);
    put16(b, h);
    b.push_back(static_cast<char>(0x80 | 0x70 | (bits - 1)));  // global table, 8-bit colour resolution
    b.push_back(static_cast<char>(transparent));               // background: the transparent entry
    b.push_back('\0');
    for (int i = 0; i < tableSize; ++i) {
        const uint32_t c = i < transparent ? palette[i] : (i == transparent ? m : 0);
        b.push_back(static_cast<char>((c >> 16) & 0xff));
        b.push_back(static_cast<char>((c >> 8) & 0xff));
        b.push_back(static_cast<char>(c & 0xff));
    }
    // Graphic Control Extension: no disposal, no delay, transparent colour set.
    b.append("\x21\xF9\x04\x01\x00\x00", 6);
    b.push_back(static_cast<char>(transparent));
    b.push_back('\0');
    // Image descriptor, no local table, not interlaced.
    b.push_back('\x2C');
    put16(b, 0);
    put16(b, 0);
    put16(b, w);
    put16(b, h);
    b.push_back('\0');
    // GIF allows no code size below 2, though a table of two entries needs only 1 bit.
    const int minCodeSize = std::max(2, bits);
    b.push_back(static_cast<char>(minCodeSize));
    const QByteArray data = lzw(indices, minCodeSize);
    // The data goes out in blocks of at most 255 bytes, each led by its length, and a zero length
    // ends them: 600 bytes make 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        b.push_back(static_cast<char>(n));
        b.append(data.constData() + at, n);
    }
    b.push_back('\0');
    b.push_back('\x3B');
    result.colours = transparent;

    // Read it back and compare every pixel with what was meant.
    QBuffer buffer(&b);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (back.size() != QSize(w, h)) {
        result.error = QStringLiteral("the GIF does not read back (%1)").arg(reader.errorString());
        return result;
    }
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(back.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const uint8_t idx = indices[size_t(y) * w + x];
            const bool clear = idx == transparent;
            // The colour is compared with its palette entry, not with the source, so the loss from
            // median cut is no error.
            if (clear != (qAlpha(line[x]) == 0) || (!clear && (line[x] & 0xffffff) != palette[idx])) {
                result.error = QStringLiteral("the GIF reads back with a different pixel at %1,%2").arg(x).arg(y);
                return result;
            }
        }
    }
    return result;
}

}  // namespace art
