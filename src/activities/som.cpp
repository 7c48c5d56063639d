#include "activities/som.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

namespace {
// The hot zone over each animal of the farm and the call it plays (type "SOM").
struct Zona {
    double left, top, width, height;
    const char* som;
};
const Zona kZonas[SomAnimal::kUltimoBicho + 1] = {
    {0, 3000, 3945, 3090, "VACA"},         // the cow
    {7080, 3600, 1695, 3375, "CACHORRO"},  // the dog
    {240, 840, 1545, 1845, "GALO"},        // the rooster
    {2520, 240, 1485, 1275, "PASSARO"},    // the bird in flight
    {9480, 5280, 1140, 810, "SAPO"},       // the frog
    {6000, 1920, 1545, 990, "GATO"},       // the cat
    {4680, 6000, 1635, 930, "PATO"},       // the duck
    {4560, 3720, 1125, 2115, "OVELHA"},    // the sheep
    {9600, 120, 1005, 1425, "CORUJA"},     // the owl
};
}  // namespace

SomAnimal::SomAnimal(FrmPrincipal& frm) : frm_(frm) {
    picSom = makePanel(frm_.picFundo, QStringLiteral("picSom.jpg"));

    // Built from the bottom of the panel's stacking order up; none of them
    // overlaps another.  A zone has no picture: it shows the farm behind it
    // and still takes every click over its rectangle.
    for (int i = 0; i <= kUltimoBicho; ++i) {
        const Zona& z = kZonas[i];
        auto* zona = new Image(picSom);
        zona->Move(z.left, z.top, z.width, z.height);
        frm_.setDesignPointer(*zona, DesignPointer::Som);
        imgSons.add(i, zona);
    }
    imgSons.Click = [this](int index) { imgSons_Click(index); };

    imgTituloSom = new Image(picSom);
    imgTituloSom->setStretch(false);
    imgTituloSom->setBorder(true);
    imgTituloSom->setPictureFile(QStringLiteral(":/design/imgTituloSom.jpg"), QStringLiteral("imgTituloSom.jpg"));
    imgTituloSom->Move(4320, 120, 5070, 1095);  // the picture and its border
    imgTituloSom->setPointer(vbArrowQuestion);
    imgTituloSom->Click = [this] { imgTituloSom_Click(); };

    lblAjudaSom = makeBalloon(picSom, 4320, 1230, 5070, 270, QStringLiteral("Escolha um bichinho e clique nele."),
                              0x00C00000u, 0x000000FFu);
}

void SomAnimal::imgSons_Click(int index) {
    lblAjudaSom->setVisible(false);
    frm_.ParaSom();
    if (index < 0 || index > kUltimoBicho) return;
    frm_.TocaSom(QString::fromLatin1(kZonas[index].som), QStringLiteral("SOM"));
}

void SomAnimal::imgTituloSom_Click() {
    lblAjudaSom->setVisible(true);
    frm_.tmrAjuda.setInterval(5000);
}

void SomAnimal::MostraPainel() { showInFront(picSom); }
void SomAnimal::MostraAjuda() { lblAjudaSom->setVisible(true); }
void SomAnimal::VoltarAoMenu() { picSom->setVisible(false); }
void SomAnimal::EscondeAjuda() { lblAjudaSom->setVisible(false); }

}  // namespace tiri
