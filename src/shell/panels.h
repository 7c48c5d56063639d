#pragma once
// The common geometry of the eight panels: each lies at 390, 350 inside the
// background box and measures 10790 x 7300 twips, hidden until shown.

#include "platform/controls.h"

namespace tiri {

constexpr double kPanelLeft = 390, kPanelTop = 350, kPanelWidth = 10790, kPanelHeight = 7300;

// A hidden panel in parent, with its backdrop from the window's design
// (":/design/<file>", decoded when first painted) over its back colour.
PictureBox* makePanel(QWidget* parent, const QString& designFile, quint32 backColor = 0x80000005u);

// Brings a panel in front of the others and shows it.
void showInFront(PictureBox* panel);

// A picture of the window's design.
QImage designPicture(const QString& file);

}  // namespace tiri
