#pragma once
// The groups of pictures the tool writes.

#include <vector>

namespace art {
class Art;

// assets/MENU, assets/PEIXE, assets/QUEM, assets/COMOSELE
void makeMenuIcons(Art& art);
void makeAquarium(Art& art);
void makeQuiz(Art& art, const std::vector<int>& pieceOwners);
void makeSyllableCards(Art& art);
// assets/design: backdrops, titles, the window's pictures and icon
void makeDesign(Art& art);
// assets/design: the mouse pointers
void makePointers(Art& art);
}  // namespace art
