// Every picture of the game's catalogue, as compiled into it and found
// through the catalogue: present, in its format (GIF89a with one image and a
// transparent colour, or baseline JPEG), at its exact pixel size and small.
// The quiz's jigsaw pieces must span exactly their rectangles and together
// cover the whole picture once; the menu's lit icons must be brighter than
// their plain twins; the aquarium must fill with water stage by stage and
// its mouth must lie where the fish game catches. The backdrops' drawings
// must lie where their hot zones and bordered controls put them.

#include "media/catalogue.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Format { Gif, Jpeg };

struct PictureCase {
    std::string type, name;
    Format format;
    int w, h;
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) { return os << c.type << '/' << c.name; }

// A catalogue picture may not be larger than this.
constexpr qsizetype kMaxBytes = 28000;

const char* const kQuizAnimals[] = {"CACHORRO", "ELEFANTE", "GIRAFA", "LEAO", "MACACO", "PINGUIM", "URSO"};
constexpr int kQuizW = 410, kQuizH = 400;

// Piece k (1..9) of a quiz picture: its size and where it lies in the picture.
const QRect kPieces[9] = {
    {0, 0, 136, 154},   {112, 0, 188, 147},   {255, 0, 156, 133},
    {0, 117, 161, 150}, {106, 105, 199, 195}, {240, 105, 171, 164},
    {0, 246, 164, 154}, {101, 267, 209, 133}, {257, 246, 154, 154},
};

std::vector<PictureCase> allPictures() {
    std::vector<PictureCase> all;
    const struct { const char* name; int w, h; } menu[] = {
        {"MOSCA", 150, 130}, {"COMOSELE", 150, 100}, {"PEIXE", 150, 155},
        {"QUEM", 161, 152},  {"SOMANIMAL", 150, 150}, {"CONTAR", 152, 132},
    };
    for (const auto& m : menu) {
        all.push_back({"MENU", m.name, Format::Gif, m.w, m.h});
        all.push_back({"MENU", std::string(m.name) + "S", Format::Gif, m.w, m.h});
    }
    for (const char* a : {"A0", "A2", "A5", "A8", "A11", "A99"}) all.push_back({"PEIXE", a, Format::Gif, 148, 122});
    const int fish[][2] = {{38, 58}, {52, 83}, {38, 62}, {24, 45}, {32, 61}};
    for (int i = 0; i < 5; ++i) all.push_back({"PEIXE", "P" + std::to_string(i + 1), Format::Gif, fish[i][0], fish[i][1]});
    all.push_back({"QUEM", "QUESTAO", Format::Jpeg, kQuizW, kQuizH});
    for (const char* a : kQuizAnimals) {
        all.push_back({"QUEM", a, Format::Jpeg, kQuizW, kQuizH});
        for (int k = 0; k < 9; ++k)
            all.push_back({"QUEM", a + std::to_string(k + 1), Format::Gif, kPieces[k].width(), kPieces[k].height()});
        all.push_back({"QUEM", std::string(a) + "I", Format::Gif, 79, 79});
    }
    for (const char* c : {"ARARA", "CAVALO", "FOCA"}) all.push_back({"COMOSELE", c, Format::Jpeg, 278, 329});
    for (const char* c : {"MACACO", "RATO", "TATU", "VACA"}) all.push_back({"COMOSELE", c, Format::Jpeg, 278, 330});
    return all;
}

unsigned byteAt(const QByteArray& b, qsizetype i) { return i < b.size() ? unsigned(uint8_t(b[i])) : 0u; }
unsigned le16(const QByteArray& b, qsizetype i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }

// What the GIF's block structure says, walked from the header to the trailer.
struct GifLayout {
    std::string error;  // empty when the structure is sound
    int width = 0, height = 0;
    int images = 0;
    bool transparentColour = false;  // a Graphic Control Extension before the image sets one
};

GifLayout readGif(const QByteArray& b) {
    GifLayout g;
    if (b.left(6) != "GIF89a") return g.error = "no GIF89a header", g;
    g.width = int(le16(b, 6));
    g.height = int(le16(b, 8));
    const unsigned packed = byteAt(b, 10);
    qsizetype at = 13 + ((packed & 0x80) ? 3 * (qsizetype(2) << (packed & 7)) : 0);
    const auto skipSubBlocks = [&](qsizetype p) {
        while (p < b.size() && byteAt(b, p) != 0) p += byteAt(b, p) + 1;
        return p + 1;
    };
    bool pendingTransparency = false;
    while (at < b.size()) {
        const unsigned block = byteAt(b, at);
        if (block == 0x3B) return g;  // trailer
        if (block == 0x21) {
            if (byteAt(b, at + 1) == 0xF9) {
                if (byteAt(b, at + 2) != 4) return g.error = "malformed Graphic Control Extension", g;
                pendingTransparency = (byteAt(b, at + 3) & 1) != 0;
            }
            at = skipSubBlocks(at + 2);
        } else if (block == 0x2C) {
            ++g.images;
            g.transparentColour = g.transparentColour || pendingTransparency;
            pendingTransparency = false;
            const unsigned local = byteAt(b, at + 9);
            at += 10 + ((local & 0x80) ? 3 * (qsizetype(2) << (local & 7)) : 0);
            at = skipSubBlocks(at + 1);  // past the LZW code size
        } else {
            return g.error = "unknown block " + std::to_string(block), g;
        }
    }
    return g.error = "no trailer", g;
}

// The JPEG's frame markers up to the first scan.
struct JpegLayout {
    bool soi = false, sof0 = false, progressive = false, otherFrame = false;
};

JpegLayout readJpeg(const QByteArray& b) {
    JpegLayout j;
    j.soi = byteAt(b, 0) == 0xFF && byteAt(b, 1) == 0xD8;
    qsizetype at = 2;
    while (j.soi && at + 4 <= b.size() && byteAt(b, at) == 0xFF) {
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xC0) j.sof0 = true;
        else if (marker == 0xC2) j.progressive = true;
        else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) j.otherFrame = true;
        if (marker == 0xDA) break;
        at += 2 + ((byteAt(b, at + 2) << 8) | byteAt(b, at + 3));  // lengths are big-endian
    }
    return j;
}

QImage decode(const QByteArray& bytes) { return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32); }

QByteArray pictureBytes(const std::string& name, const std::string& type) {
    static const tiri::Catalogue catalogue;
    return catalogue.bytes(QString::fromStdString(name), QString::fromStdString(type));
}

// ------------------------------------------------------------------ every picture

class CataloguePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CataloguePicture, IsPresentInItsFormatAtItsSizeAndSmall) {
    const PictureCase& c = GetParam();
    const QByteArray bytes = pictureBytes(c.name, c.type);
    ASSERT_FALSE(bytes.isEmpty()) << "not in the catalogue";
    EXPECT_LT(bytes.size(), kMaxBytes);
    if (c.format == Format::Gif) {
        const GifLayout g = readGif(bytes);
        ASSERT_EQ(g.error, "");
        EXPECT_EQ(g.images, 1);
        EXPECT_TRUE(g.transparentColour) << "no transparent colour in a Graphic Control Extension";
        EXPECT_EQ(g.width, c.w);
        EXPECT_EQ(g.height, c.h);
    } else {
        const JpegLayout j = readJpeg(bytes);
        EXPECT_TRUE(j.soi);
        EXPECT_TRUE(j.sof0) << "no baseline frame (SOF0)";
        EXPECT_FALSE(j.progressive) << "progressive (SOF2)";
        EXPECT_FALSE(j.otherFrame);
    }
    const QImage img = decode(bytes);
    ASSERT_FALSE(img.isNull()) << "does not decode";
    EXPECT_EQ(img.width(), c.w);
    EXPECT_EQ(img.height(), c.h);
    if (c.format == Format::Gif) {
        // a drawing with a transparent surround, not a blank or a full block
        int clear = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) clear += qAlpha(img.pixel(x, y)) == 0;
        EXPECT_GT(clear, 0) << "nothing transparent";
        EXPECT_LT(clear, img.width() * img.height() / 10 * 9) << "almost nothing drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CataloguePicture, ::testing::ValuesIn(allPictures()),
                         [](const ::testing::TestParamInfo<PictureCase>& i) { return i.param.type + "_" + i.param.name; });

// ------------------------------------------------------------------ the quiz's jigsaw

class QuizPieces : public ::testing::TestWithParam<const char*> {};

TEST_P(QuizPieces, SpanTheirRectanglesAndCoverThePictureOnce) {
    const std::string animal = GetParam();
    const QImage whole = decode(pictureBytes(animal, "QUEM"));
    ASSERT_EQ(whole.size(), QSize(kQuizW, kQuizH));
    const QRect picture(0, 0, kQuizW, kQuizH);
    std::vector<int> cover(size_t(kQuizW) * kQuizH, 0);
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE("piece " + std::to_string(k + 1));
        const QImage piece = decode(pictureBytes(animal + std::to_string(k + 1), "QUEM"));
        ASSERT_EQ(piece.size(), kPieces[k].size());
        QRect box;
        double difference = 0;
        int opaque = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x) {
                const QRgb px = piece.pixel(x, y);
                if (qAlpha(px) == 0) continue;
                ASSERT_EQ(qAlpha(px), 255);
                const QPoint at = kPieces[k].topLeft() + QPoint(x, y);
                ASSERT_TRUE(picture.contains(at)) << "opaque outside the picture at " << at.x() << "," << at.y();
                box = box.united(QRect(at, QSize(1, 1)));
                ++cover[size_t(at.y()) * kQuizW + at.x()];
                // the piece shows the whole picture's own pixels there
                const QRgb w = whole.pixel(at);
                difference += std::abs(qRed(px) - qRed(w)) + std::abs(qGreen(px) - qGreen(w)) + std::abs(qBlue(px) - qBlue(w));
                ++opaque;
            }
        EXPECT_EQ(box, kPieces[k].intersected(picture));
        ASSERT_GT(opaque, 0);
        EXPECT_LT(difference / opaque / 3, 8.0) << "the piece does not match the whole picture";
    }
    int gaps = 0, overlaps = 0;
    for (int n : cover) {
        gaps += n == 0;
        overlaps += n > 1;
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(overlaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Quiz, QuizPieces, ::testing::ValuesIn(kQuizAnimals),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ------------------------------------------------------------------ the menu's lit icons

struct Drawn {
    int area = 0;           // opaque pixels
    double lightness = 0;   // their mean lightness, 0..255
};

Drawn drawn(const QImage& img) {
    Drawn d;
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ++d.area;
            sum += QColor(p).lightness();
        }
    d.lightness = d.area ? sum / d.area : 0;
    return d;
}

class MenuIcon : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuIcon, LightsUpWithABrightRim) {
    const std::string name = GetParam();
    const Drawn plain = drawn(decode(pictureBytes(name, "MENU")));
    const Drawn lit = drawn(decode(pictureBytes(name + "S", "MENU")));
    ASSERT_GT(plain.area, 0);
    EXPECT_GT(lit.area, plain.area * 1.04) << "no rim round the lit icon";
    EXPECT_GT(lit.lightness, plain.lightness + 8) << "the lit icon is not brighter";
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuIcon, ::testing::Values("MOSCA", "COMOSELE", "PEIXE", "QUEM", "SOMANIMAL", "CONTAR"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

// ------------------------------------------------------------------ the aquarium

// Pixels of water: clearly blue, neither the pale glass nor the sand.
int waterPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            n += qAlpha(p) != 0 && qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p);
        }
    return n;
}

TEST(Aquarium, FillsWithWaterStageByStage) {
    int before = -1;
    for (const char* stage : {"A0", "A2", "A5", "A8", "A11", "A99"}) {
        SCOPED_TRACE(stage);
        const int water = waterPixels(decode(pictureBytes(stage, "PEIXE")));
        EXPECT_GT(water, before);
        before = water;
    }
    EXPECT_GT(before, 148 * 122 / 3) << "the full aquarium is not full of water";
}

// The fish game saves a fish whose left edge lies 360 to 1560 twips (15 a
// pixel) right of the aquarium's left edge. Along the rows through the middle
// of the tank's mouth, every stage must show the opening exactly where a fish
// with its left edge in that band drops in, even the narrowest fish at the
// band's right end, and an unbroken rim (or nothing at all) wherever a lost
// fish comes down: the rim's inner outlines lie just outside the band.
TEST(Aquarium, MouthLiesWhereTheCatchBandIs) {
    constexpr int kBandFirst = 360 / 15, kBandLast = 1560 / 15;
    int narrowest = 1 << 30;
    for (const char* fish : {"P1", "P2", "P3", "P4", "P5"}) narrowest = std::min(narrowest, decode(pictureBytes(fish, "PEIXE")).width());
    const int openingFirst = kBandFirst, openingLast = kBandLast + narrowest - 1;
    const auto isInk = [](QRgb p) { return qAlpha(p) != 0 && QColor(p).lightness() < 80; };
    for (const char* stage : {"A0", "A2", "A5", "A8", "A11", "A99"}) {
        const QImage img = decode(pictureBytes(stage, "PEIXE"));
        ASSERT_EQ(img.size(), QSize(148, 122));
        for (int y : {9, 10, 11}) {
            SCOPED_TRACE(std::string(stage) + " row " + std::to_string(y));
            for (int x = openingFirst; x <= openingLast; ++x) {
                const QRgb p = img.pixel(x, y);
                EXPECT_TRUE(qAlpha(p) != 0 && !isInk(p)) << "the opening is shut at x " << x;
            }
            EXPECT_TRUE(isInk(img.pixel(openingFirst - 1, y))) << "no rim left of the opening";
            EXPECT_TRUE(isInk(img.pixel(openingLast + 1, y))) << "no rim right of the opening";
            // the rims run unbroken out to the tank's sides, nothing beyond
            int left = openingFirst - 1, right = openingLast + 1;
            while (left > 0 && qAlpha(img.pixel(left - 1, y)) != 0) --left;
            while (right < img.width() - 1 && qAlpha(img.pixel(right + 1, y)) != 0) ++right;
            EXPECT_GE(openingFirst - left, 10) << "the left rim is a sliver";
            EXPECT_GE(right - openingLast, 10) << "the right rim is a sliver";
            for (int x = 0; x < img.width(); ++x)
                if (x < left || x > right) EXPECT_EQ(qAlpha(img.pixel(x, y)), 0) << "a gap in the rim at x " << x;
        }
    }
}

// ------------------------------------------------------------------ backdrops under their controls

// A backdrop of the window's own pictures, as the program embeds it.
QImage backdrop(const char* file) {
    return QImage(QStringLiteral(":/design/") + QLatin1String(file)).convertToFormat(QImage::Format_RGB32);
}

// The pixels of a panel that a control's place in twips covers (15 twips a pixel).
QRect zonePixels(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

std::string at(QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); }

// The syllable panel's megaphones lie wholly inside their hot zones
// imgComoSom(0) and (1), 495 x 495 twips at 2880, 6600 and 7560, 6600: a
// click on any part of one says the word. Round each zone, past one pixel
// left to the JPEG's blur, the ribbon shows its plain colour only.
TEST(Backdrop, SyllableMegaphonesLieInsideTheirZones) {
    const QImage img = backdrop("picComosele.jpg");
    ASSERT_EQ(img.size(), QSize(719, 487));
    for (const QRect& zone : {zonePixels(2880, 6600, 495, 495), zonePixels(7560, 6600, 495, 495)}) {
        SCOPED_TRACE("zone at " + at(zone.topLeft()));
        const QRect blur = zone.adjusted(-1, -1, 1, 1), around = zone.adjusted(-6, -6, 6, 6);
        const QRgb ribbon = img.pixel(around.topLeft());
        int drawn = 0, spilt = 0;
        QPoint firstSpilt;
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x) {
                const int d = colourDistance(img.pixel(x, y), ribbon);
                if (zone.contains(x, y)) drawn += d > 60;
                else if (!blur.contains(x, y) && d > 24 && spilt++ == 0) firstSpilt = QPoint(x, y);
            }
        EXPECT_EQ(spilt, 0) << "drawn outside the zone, first at " << at(firstSpilt);
        EXPECT_GT(drawn, zone.width() * zone.height() / 2) << "no megaphone filling the zone";
    }
}

// The quiz's title zone imTituloQuem (3630 x 615 twips at 7080, 120) has a
// single border on its outer pixels: the title lettering, outlined in dark
// ink, lies inside with two clear pixels at least between it and the border.
TEST(Backdrop, QuizTitleLetteringLiesInsideItsBorder) {
    const QImage img = backdrop("picQuem.jpg");
    ASSERT_EQ(img.size(), QSize(719, 487));
    const QRect zone = zonePixels(7080, 120, 3630, 615);
    const QRect clear = zone.adjusted(3, 3, -3, -3);
    const QRect around = zone.adjusted(-6, -6, 6, 6) & img.rect();
    int ink = 0, crossing = 0;
    QPoint firstCrossing;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            if (QColor(img.pixel(x, y)).lightness() >= 100) continue;
            ++ink;
            if (!clear.contains(x, y) && crossing++ == 0) firstCrossing = QPoint(x, y);
        }
    EXPECT_GT(ink, 500) << "no lettering";
    EXPECT_EQ(crossing, 0) << "lettering on or next to the border, first at " << at(firstCrossing);
}

// The sounds board's nine hot zones imgSons(0..8) each lie over an animal
// drawn to fill them, since a child aims at what is drawn: the dark outline
// of the drawing spans four fifths of the zone's height at least, and seven
// tenths of its width through the rows from a third to 85 % of the way down
// (the middle of an animal, above the meadow's edge where it crosses a zone).
TEST(Backdrop, SoundsBoardAnimalsFillTheirZones) {
    const QImage img = backdrop("picSom.jpg");
    ASSERT_EQ(img.size(), QSize(719, 487));
    const struct { const char* animal; int left, top, width, height; } zones[] = {
        {"cow", 0, 3000, 3945, 3090},    {"dog", 7080, 3600, 1695, 3375},  {"rooster", 240, 840, 1545, 1845},
        {"bird", 2520, 240, 1485, 1275}, {"frog", 9480, 5280, 1140, 810},  {"cat", 6000, 1920, 1545, 990},
        {"duck", 4680, 6000, 1635, 930}, {"sheep", 4560, 3720, 1125, 2115}, {"owl", 9600, 120, 1005, 1425},
    };
    for (const auto& z : zones) {
        SCOPED_TRACE(z.animal);
        const QRect zone = zonePixels(z.left, z.top, z.width, z.height);
        const int middleTop = zone.top() + zone.height() / 3, middleBottom = zone.top() + zone.height() * 17 / 20;
        int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                if (QColor(img.pixel(x, y)).lightness() >= 60) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                if (y < middleTop || y >= middleBottom) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_GE(bottom - top + 1, zone.height() * 4 / 5) << "the drawing leaves much of the zone's height bare";
        EXPECT_GE(right - left + 1, zone.width() * 7 / 10) << "the drawing leaves much of the zone's width bare";
    }
}

// The counting game's pen. A cow is 1095 x 660 twips (73 x 44 pixels) and is
// in the pen while its top-left corner lies at Left >= 6400 and Top <= 6000,
// pixels x >= 427 and y <= 400. So no fence lies under a counted cow: the
// left fence ends before column 427 and the bottom fence begins at row 444,
// right under the feet of the lowest counted cows, so that a cow one pixel
// lower stands on it. Both fences run unbroken along the pen.
TEST(Backdrop, PenFenceLiesWhereThePenRulePutsIt) {
    const QImage img = backdrop("picContar.jpg");
    ASSERT_EQ(img.size(), QSize(719, 487));
    const int left = qRound(6400 / 15.0), lowest = 6000 / 15, fenceTop = lowest + 660 / 15;
    const int top = 200, right = 638;  // below the far fence, left of the count's sign
    const auto fence = [](QRgb p) { return qRed(p) >= qGreen(p) || QColor(p).lightness() < 60; };  // wood or its outline; grass is green
    int under = 0;
    QPoint firstUnder;
    const auto look = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (fence(img.pixel(x, y)) && under++ == 0) firstUnder = QPoint(x, y);
    };
    look(left, lowest, right, fenceTop - 1);  // the lowest counted cows
    look(left, top, left + 4, fenceTop - 1);  // the left edge of the leftmost ones
    EXPECT_EQ(under, 0) << "fence under a counted cow, first at " << at(firstUnder);
    int gaps = 0;
    for (int x = left; x <= right; ++x) gaps += !fence(img.pixel(x, fenceTop)) || !fence(img.pixel(x, fenceTop + 1));
    EXPECT_EQ(gaps, 0) << "columns with no bottom fence at row " << fenceTop;
    gaps = 0;
    for (int y = top; y < fenceTop; ++y) {
        bool any = false;
        for (int x = left - 5; x < left; ++x) any = any || fence(img.pixel(x, y));
        gaps += !any;
    }
    EXPECT_EQ(gaps, 0) << "rows with no left fence just left of column " << left;
}

}  // namespace
