// JV-T-SDI panel: its form wired to the model CJvTSdi, the SDI input and HDBaseT output shown in
// its labels and lamp, the audio offset written once it settles, and the developer Debug tab
// with its EDID and SDI payload-ID reports.
#pragma once

#include "vog_plus_panel.h"

#include <memory>

class Ui_JvTSdiUi;

// The single-SDI-input core with the JV-T-SDI's status display and Debug tab.
class JvTSdiPanel : public VogPlusLinePanel {
    Q_OBJECT
public:
    JvTSdiPanel(PanelHost& host, int type, QWidget* page);
    ~JvTSdiPanel() override;

    void Init() override;
    void UpdateStatus(bool registersRead) override;
    // The settings and the offset pair follow enable; the status labels and the picture
    // captions show while enable and showStatus hold.
    void SetEnableState(bool enable, bool showStatus) override;

    // The Debug tab: the FPGA version, and with updateText the reports in the text view.
    void UpdateDebugTabJvTSdi(bool updateText);

    // For tests; null before Init.
    const Ui_JvTSdiUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_JvTSdiUi> mUi;
};
