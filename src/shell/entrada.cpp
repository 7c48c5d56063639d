#include "shell/entrada.h"

#include "shell/frm_principal.h"
#include "shell/menu.h"
#include "shell/panels.h"

namespace tiri {

Entrada::Entrada(FrmPrincipal& frm) : frm_(frm) {
    picEnter = makePanel(frm_.picFundo, QString());
    picEnter->Click = [this] { picEntrada_Click(); };

    picEntrada = new PictureBox(picEnter);
    picEntrada->Move(600, 600, 9645, 6135);
    picEntrada->setPicturePathAhead(QStringLiteral(":/design/picEntrada.jpg"));  // the first frame's
    picEntrada->Click = [this] { picEntrada_Click(); };

    // Each label sizes itself to its caption, on a transparent background.
    auto label = [this](double left, double top, const QString& caption, const FontSpec& font) {
        auto* l = new Label(picEntrada);
        l->Move(left, top, 0, 0);
        l->setFontSpec(font);
        l->setAutoSize(true);
        l->setCaption(caption);
        l->Click = [this] { picEntrada_Click(); };
        return l;
    };
    const QString corsiva = QStringLiteral("Monotype Corsiva");
    Label1 = label(1920, 1320, QStringLiteral("Tiribambo"), {corsiva, 36, true, true});
    Label1->setForeColor(0x00FF0000u);
    Label2 = label(3000, 2640, QStringLiteral("\"Zimbaru\""), {corsiva, 36, true, true, true});
    Label2->setForeColor(0x000000C0u);
    Label3 = label(960, 4080, QStringLiteral("Crianças de 1 a 4 anos"), {corsiva, 36, true, true});
    Label3->setForeColor(0x008080FFu);
    // Small print in the labels' own text colour.
    Label4 = label(5760, 5880, QStringLiteral("© 2026 Velutra. Todos os direitos reservados."), {"Verdana", 8.25});
    Label6 = label(180, 5520, QStringLiteral("v1.0"), {"Verdana", 8.25, false, true});
    Label6->setAlignment(Label::AlignRight);

    frm_.tmrGeral.onTimer = [this] { tmrGeral_Timer(); };
}

bool Entrada::SaiEntrada() {
    if (!picEnter->Visible()) return false;
    picEnter->setVisible(false);
    frm_.tmrGeral.setInterval(0);  // it fires no more
    // Shown where it lies in the stacking order: behind an activity's panel
    // when the entry screen was called back over one.
    if (!frm_.menu->picMenu->Visible()) frm_.menu->picMenu->setVisible(true);
    return true;
}

void Entrada::picEntrada_Click() {
    if (!SaiEntrada()) return;
    bool algumaAberta = false;
    for (const PictureBox* p : frm_.paineisAtividades()) algumaAberta = algumaAberta || p->Visible();
    if (!algumaAberta) frm_.lblVoltar->setVisible(false);
}

void Entrada::tmrGeral_Timer() { SaiEntrada(); }

void Entrada::lblQuestao_Click() {
    picEnter->setVisible(true);
    picEnter->ZOrder();
    frm_.lblVoltar->setVisible(true);
}

}  // namespace tiri
