/*
 * Creates the hidden panels at their common place, raises one above its siblings and loads design
 * pictures by file name.
 */
#include "shell/panels.h"

namespace tiri {

PictureBox* makePanel(QWidget* parent, const QString& designFile, quint32 backColor) {
    auto* p = new PictureBox(parent);
    p->Move(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    p->setBackColor(backColor);
    // An empty name, as the entry screen passes, leaves only the back colour.
    if (!designFile.isEmpty()) p->setPicturePath(QStringLiteral(":/design/") + designFile);
    p->setVisible(false);
    return p;
}

void showInFront(PictureBox* panel) {
    panel->ZOrder();
    panel->setVisible(true);
}

QImage designPicture(const QString& file) { return loadPicture(QStringLiteral(":/design/") + file); }

}  // namespace tiri
