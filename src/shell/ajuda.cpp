// tmrAjuda: idle (interval 0) until a title picture arms it with 5000 ms;
// from then on, for the rest of the run, each tick hides the balloons of the
// sounds board, the flies, the fish and the cows.  The quiz's balloon is not
// one of them.

#include "activities/contar.h"
#include "activities/moscas.h"
#include "activities/peixe.h"
#include "activities/som.h"
#include "shell/frm_principal.h"

namespace tiri {

void FrmPrincipal::tmrAjuda_Timer() {
    som->EscondeAjuda();
    moscas->EscondeAjuda();
    peixe->EscondeAjuda();
    contar->EscondeAjuda();
}

}  // namespace tiri
