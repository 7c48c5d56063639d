#include "shell/menu.h"

#include "shell/frm_principal.h"
#include "shell/panels.h"

namespace tiri {

Menu::Menu(FrmPrincipal& frm) : frm_(frm) {
    picMenu = makePanel(frm_.picFundo, QStringLiteral("picMenu.jpg"), 0x8000000Du);
}

}  // namespace tiri
