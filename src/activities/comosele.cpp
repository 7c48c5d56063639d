#include "activities/comosele.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

ComoSeLe::ComoSeLe(FrmPrincipal& frm) : frm_(frm) {
    picComosele = makePanel(frm_.picFundo, QStringLiteral("picComosele.jpg"));
}

}  // namespace tiri
