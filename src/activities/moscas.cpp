#include "activities/moscas.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Moscas::Moscas(FrmPrincipal& frm) : frm_(frm) {
    picMosca = makePanel(frm_.picFundo, QStringLiteral("picMosca.jpg"));
}

}  // namespace tiri
