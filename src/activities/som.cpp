#include "activities/som.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

SomAnimal::SomAnimal(FrmPrincipal& frm) : frm_(frm) {
    picSom = makePanel(frm_.picFundo, QStringLiteral("picSom.jpg"));
}

}  // namespace tiri
