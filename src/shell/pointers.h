#pragma once
// The eight pointer pictures of the window's design, each with its hotspot.

#include <QCursor>
#include <QPoint>
#include <QString>

#include <array>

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

class Pointers {
public:
    Pointers();
    const QCursor& operator[](DesignPointer p) const { return cursors_[static_cast<int>(p)]; }
    static QPoint hotspot(DesignPointer p);
    static QString file(DesignPointer p);

private:
    std::array<QCursor, kDesignPointerCount> cursors_;
};

}  // namespace tiri
