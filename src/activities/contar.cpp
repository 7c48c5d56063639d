#include "activities/contar.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Contar::Contar(FrmPrincipal& frm) : frm_(frm) {
    picContar = makePanel(frm_.picFundo, QStringLiteral("picContar.jpg"));
}

}  // namespace tiri
