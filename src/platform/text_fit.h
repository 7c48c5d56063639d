#pragma once
// Fitting a wrapped caption into its box: the design's point size where the
// text fits, otherwise the largest smaller size (one pixel at a time) at which
// every line shows.

#include "platform/controls.h"

#include <QSize>
#include <QString>

namespace tiri {

// The font spec at which `text`, wrapped at word boundaries within a box of
// `box` pixels and drawn from its top, fits the box; `spec` itself when it
// already does.
FontSpec fitWrapped(const FontSpec& spec, const QString& text, QSize box);

}  // namespace tiri
