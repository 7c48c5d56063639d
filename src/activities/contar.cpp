#include "activities/contar.h"

#include "shell/balao.h"
#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Contar::Contar(FrmPrincipal& frm) : frm_(frm) {
    picContar = makePanel(frm_.picFundo, QStringLiteral("picContar.jpg"));
    lblAjudaContar = makeBalloon(picContar, 120, 1065, 3855, 460,
                                 QStringLiteral("Ajude a vovô arrastando as vacas para dentro do cercado."),
                                 0x00800000u, 0x00FFC0FFu);
}

void Contar::MostraPainel() { showInFront(picContar); }
// The cows stay where the child left them until the next opening.
void Contar::VoltarAoMenu() { picContar->setVisible(false); }
void Contar::EscondeAjuda() { lblAjudaContar->setVisible(false); }

void Contar::IniciaContar() {
    lblAjudaContar->setVisible(true);
    // Then the target, the pen count, the word after the number, the result
    // labels hidden and the cows at home, which arrive with the game itself;
    // the farm sound comes last.
    frm_.Efeito(QStringLiteral("FAZENDA"));
}

}  // namespace tiri
