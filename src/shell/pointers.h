#pragma once
// The eight pointer pictures of the window's design, each with its hotspot.

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <array>
#include <future>

namespace tiri {

enum class DesignPointer {
    Clicavel,      // the clickable pointer: a hand, index finger up
    Interrogacao,  // a question mark
    Som,           // a musical note beside a loudspeaker
    Mosca,         // an open hand, over the fly game
    Vaca,          // over the cows of the counting game
    Capa,          // four arrowheads, over the quiz's covers
    Certo,         // a magnifying glass: the right answer, with the quiz's help on
    Errado,        // a crossed circle: a wrong answer, with the quiz's help on
};
constexpr int kDesignPointerCount = 8;

// The pictures are decoded in a thread of its own from construction on; the
// pointers are made of them when one is first asked for.
class Pointers {
public:
    Pointers();
    const QCursor& operator[](DesignPointer p) const;
    static QPoint hotspot(DesignPointer p);
    static QString file(DesignPointer p);

private:
    using Pictures = std::array<QImage, kDesignPointerCount>;
    mutable std::future<Pictures> pictures_;
    mutable std::array<QCursor, kDesignPointerCount> cursors_;
};

}  // namespace tiri
