// The rich-text tooltips of the TYV panels' menus, one per item in menu order: region
// selection (5), fixed aspect (4), fixed size (5) and output scaling (5).
#pragma once

#include <QStringList>

const QStringList& TyvSelectionTooltips();
const QStringList& TyvFixedAspectTooltips();
const QStringList& TyvFixedSizeTooltips();
const QStringList& TyvFitTooltips();
