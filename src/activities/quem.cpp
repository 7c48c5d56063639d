#include "activities/quem.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Quem::Quem(FrmPrincipal& frm) : frm_(frm) {
    picQuem = makePanel(frm_.picFundo, QStringLiteral("picQuem.jpg"));
}

}  // namespace tiri
