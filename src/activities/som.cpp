#include "activities/som.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

SomAnimal::SomAnimal(FrmPrincipal& frm) : frm_(frm) {
    picSom = makePanel(frm_.picFundo, QStringLiteral("picSom.jpg"));
    lblAjudaSom = makeBalloon(picSom, 4320, 1230, 5070, 270, QStringLiteral("Escolha um bichinho e clique nele."),
                              0x00C00000u, 0x000000FFu);
}

void SomAnimal::MostraPainel() { showInFront(picSom); }
void SomAnimal::MostraAjuda() { lblAjudaSom->setVisible(true); }
void SomAnimal::VoltarAoMenu() { picSom->setVisible(false); }
void SomAnimal::EscondeAjuda() { lblAjudaSom->setVisible(false); }

}  // namespace tiri
