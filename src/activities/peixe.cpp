#include "activities/peixe.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Peixe::Peixe(FrmPrincipal& frm) : frm_(frm) {
    picPeixe = makePanel(frm_.picFundo, QStringLiteral("picPeixe.jpg"));
}

}  // namespace tiri
