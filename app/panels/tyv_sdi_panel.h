// TYV-SDI panel: the SDI region-of-interest scan converter's form on the TYV panels' class
// template, with what its form has beyond the family's: the HDMI output tab, the analog and
// HDMI audio maps and the three audio mutes, and their state over the picture.
#pragma once

#include "tyv_panel.h"

class CTyvSdi;
class Ui_TyvSdiUi;

class TyvSdiPanel : public TyvPanel<Ui_TyvSdiUi, CTyvSdi> {
public:
    TyvSdiPanel(PanelHost& host, int type, QWidget* page);

    // Status registers 0 to 74, in two reads.
    StatusReads StatusPlan() override;

    // The HDMI output tab: each list's index is the model's code.
    void HdmiDviSelected(int index);
    void HdmiColorRangeSelected(int index);
    void HdmiBitDepthSelected(int index);
    void HdmiFormatSelected(int index);
    // The audio maps: "Ch 1-2" to "Ch 7-8" on the analog output; "Ch 1-8" or one pair on the
    // HDMI output.
    void SelectAnalogOutMap(int index);
    void SelectHdmiOutMap(int index);
    void SetMuteAnalog(int state);
    void SetMuteHdmi(int state);
    void SetMuteEmbedded(int state);
    // Refreshers: the box shows on (its handler runs when that changes it, and writes the
    // value shown).
    void CheckMuteAnalog(int on);
    void CheckMuteHdmi(int on);
    void CheckMuteEmbedded(int on);

protected:
    void InitOwnControls() override;
    void UpdateOwnControls(const CTyvSdi& m, bool firstTime) override;
    void EnableOwnControls(bool enable) override;
    void ShowOwnStatus(bool show) override;
    const char* EditName(int key) const override;

private:
    // The twin's own edits; the HDMI output's show as the model holds them.
    enum : int {
        kEditAnalogMap = kEditTwin,
        kEditHdmiMap,
        kEditMuteAnalog,
        kEditMuteHdmi,
        kEditMuteEmbedded,
        kEditHdmiDvi,
        kEditHdmiRange,
        kEditHdmiDepth,
        kEditHdmiFormat
    };

    template <class Value>
    void StoreQuick(int key, void (CTyvSdi::*set)(Value, bool), Value value);
    void CheckMute(QWidget* box, int on);
    bool ShownMute(int key) const;
    void ShowAudio();
    void ShowHdmiOutput(const CTyvSdi& m);
};
