// The received HDR metadata of the HDMI-input panels (PYX-4K, PYX-12G): the HDR tab's twelve
// value labels, and the CIE plot laid over the form's placeholder beside the picture, shown
// while the HDR tab is current and its "Show CIE 1931 Diagram" box ticked. The form names its
// widgets alike on every such panel.
#pragma once

#include "gamut_plot_widget.h"
#include "hdr_metadata.h"
#include "status_text.h"
#include "status_widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

#include <array>

namespace received_hdr {

// The plot over the placeholder, above every form widget; both hidden.
template <class Form>
GamutPlotWidget* CreatePlot(Form& ui) {
    QWidget* place = ui.mGamutPlotWidget;
    auto* plot = new GamutPlotWidget(place->parentWidget(), place->geometry());
    plot->hide();
    place->hide();
    return plot;
}

// Plot and placeholder show (the captions under them hidden) while the HDR tab is current and its
// box ticked.
template <class Form>
void ShowPlot(Form& ui, GamutPlotWidget* plot, int hdrTab) {
    const bool visible =
        ui.mGroupBox->currentIndex() == hdrTab && ui.mShowGamutGraphCheckbox->isChecked();
    ui.mGamutPlotWidget->setVisible(visible);
    plot->SetShown(visible);
}

// The values on their labels in their status colours, and the points on the plot.
template <class Form>
void Show(Form& ui, GamutPlotWidget* plot, const std::array<StatusText, kHdrFieldCount>& values,
          const GamutPoints& g) {
    QLabel* const labels[kHdrFieldCount] = {
        ui.mDigitalPrimariesX0StatTag,
        ui.mDigitalPrimariesY0StatTag,
        ui.mDigitalPrimariesX1StatTag,
        ui.mDigitalPrimariesY1StatTag,
        ui.mDigitalPrimariesX2StatTag,
        ui.mDigitalPrimariesY2StatTag,
        ui.mWhitePointXStatTag,
        ui.mWhitePointYStatTag,
        ui.mMaxDispMastLumStatTag,
        ui.mMinDispMastLumStatTag,
        ui.mMaxCllStatTag,
        ui.mMaxFallStatTag,
    };
    for (int f = 0; f < kHdrFieldCount; ++f) {
        labels[f]->setText(values[f].text);
        SetStatusColor(labels[f], values[f].ok, values[f].automatic);
    }
    plot->SetPrimaries(g.primaries[0][0], g.primaries[0][1], g.primaries[1][0], g.primaries[1][1],
                       g.primaries[2][0], g.primaries[2][1]);
    plot->SetWhitepoint(g.white[0], g.white[1]);
}

} // namespace received_hdr
