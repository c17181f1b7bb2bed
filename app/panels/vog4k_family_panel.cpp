// The VOG-4K family's panel pieces: the picture's SDI input blocks.
#include "vog4k_family_panel.h"

#include "panel_status.h"
#include "status_widgets.h"

// The result goes into the status struct through UnknownVog4kFamilyStatus, so a failed read can be
// shown by the same ShowSdiInputBlocks as a decoded one. mappingVisible is not set here and keeps
// its default.
SdiInputBlocks UnknownSdiInputBlocks() {
    SdiInputBlocks b;
    for (int n = 0; n < 4; ++n) {
        b.enabled[n] = panel_status::UnknownStatus();
        b.format[n] = panel_status::UnknownStatus();
        b.mapping[n] = panel_status::UnknownStatus();
        b.lamp[n] = LampPicture(LampRow::Vog4kFamily, 0, true);
    }
    return b;
}

void ShowSdiInputBlocks(const std::array<SdiInputLabels, 4>& labels, const SdiInputBlocks& blocks) {
    const auto show = [](QLabel* label, const StatusText& text) {
        label->setText(text.text);
        SetStatusColor(label, text.ok, text.automatic);
    };
    for (int n = 0; n < 4; ++n) {
        const SdiInputLabels& in = labels[n];
        show(in.enabled, blocks.enabled[n]);
        show(in.format, blocks.format[n]);
        show(in.mapping, blocks.mapping[n]);
        // This overrides what SetSdiInputLabelsVisible last did to the mapping label: showing all
        // labels after this call would bring back a mapping hidden here.
        in.mapping->setVisible(blocks.mappingVisible[n]);
        ShowPicture(in.lamp, blocks.lamp[n]);
    }
}

void SetSdiInputLabelsVisible(const std::array<SdiInputLabels, 4>& labels, bool visible) {
    for (const SdiInputLabels& in : labels) {
        // The lamp is left out, so it keeps its picture while the texts are hidden.
        for (QLabel* label : {in.enabled, in.format, in.mapping})
            label->setVisible(visible);
    }
}
