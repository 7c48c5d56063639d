#include "shell/entrada.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Entrada::Entrada(FrmPrincipal& frm) : frm_(frm) {
    picEnter = makePanel(frm_.picFundo, QString());
    picEntrada = new PictureBox(picEnter);
    picEntrada->Move(600, 600, 9645, 6135);
    picEntrada->setPicturePath(QStringLiteral(":/design/picEntrada.jpg"));
}

}  // namespace tiri
