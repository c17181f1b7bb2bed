// TYV panels: the class template every TYV converter's panel is, on its form and model with
// its row of differences. On the region panel core it adds the three selection menus, the
// monitor matrix, rotation and flips, frame delay, audio mutes, the EDID menus, and the status
// registers shown over the picture.
#pragma once

#include "roi_panel.h"
#include "tyv_hdmi_status.h"

#include <QString>

class CTyvSdi;
class MatrixScreenProxy;
class QLabel;
class Ui_TyvSdiUi;

// The live registers of the twins whose status layout is the HDMI's.
constexpr RoiLiveRegisters kTyvHdmiLiveRegisters{
    kTyvHdmiFormatMatchReg, kTyvHdmiConnectedReg,   kTyvHdmiLiveWidthHigh, kTyvHdmiLiveWidthLow,
    kTyvHdmiLiveHeightLow,  kTyvHdmiLiveHeightHigh, kTyvHdmiSignalReg};

// What differs between the panels of the family.
template <class Ui>
struct TyvPanelRow {
    const char* name;        // "TyvHdmi": the preference keys' and log texts' stem
    const char* sizeWarning; // the fixed-size warning: %1x%2 the input, %3x%4 the size
    // The picture labels whose names carry the input kind.
    QLabel* Ui::*inEnabled;
    QLabel* Ui::*inSize;
    QLabel* Ui::*inRoi;
    QLabel* Ui::*inAudio;
    QLabel* Ui::*outEnabled;
    QWidget* Ui::*debugTab;
    TyvHdmiStatus (*decode)(const RegisterImage& image);
    bool saveRoiSends;  // the refresh's Auto Bypass step writes the block on the direct path
    bool outHintAlways; // the output view's precision hint shows in every scaling mode
    // The genlock may follow the input ("Auto", "HDMI"): the menu offers those, and a lock to
    // the input rules the delays out as free running does.
    bool locksToInput;
    bool hDelayInTens;  // the horizontal delay slider moves in tens; a typed delay rounds to ten
    int audioNoneIndex; // the audio menu's "None" item; the other items keep the shared order
    QString (*sdiOutAudioText)(int audioMenuIndex); // the picture's SDI audio caption
    bool edidFollowsEnable; // the EDID tab's menus are enabled and disabled with the panel
    RoiLiveRegisters live;
    int shortWaitMs;            // the timer after a press on the input view, and a deferred refresh
    int saveRoiWaitMs;          // the timer after the Auto Bypass box
    const char* inputKind;      // the genlock menu's input source: "HDMI"
    bool rasterFormatNames;     // the output format menu names whole rasters: "1920x1080i25"
    bool storesFormatOnRefresh; // a refresh ends by storing the detected input format (a write)
    bool oversizeOutShowsRaster; // an output region beyond the raster, or the input in Auto,
                                 // shows the whole raster
    // A narrower delay range holds a stored delay beyond it at the new limit (and writes it);
    // otherwise such a delay goes back to 0.
    bool delaysClampToLimit = false;
};

template <class Ui, class Model>
class TyvPanel : public RoiPanel<Ui, Model> {
    using Base = RoiPanel<Ui, Model>;

public:
    TyvPanel(PanelHost& host, int type, QWidget* page, const TyvPanelRow<Ui>& row);
    ~TyvPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    // Forgets the first refresh and the retries, and stops the configuration timer.
    void Terminate() override;
    void SetEnableState(bool enable, bool showStatus) override;

    using Base::InScreenProxyRoiChanged;
    using Base::SelectRoiFit;
    using Base::StartConfigTimer;
    using Base::StartCustomTimer;
    using Base::UpdateInProxy;
    using Base::UpdateOutProxy;

    MatrixScreenProxy* MatrixView() const { return mMatrixView; }
    int UpdateCount() const { return mUpdateCount; }
    int RetryCount() const { return mRetryCount; }

    // Region selection.
    void SelectRoiConstraints(int constraint, int aspect, int size, bool fromUser);
    void SelectRoiConstraintSlot(int index);
    void SelectRoiFixedAspectSlot(int index);
    void SelectRoiFixedSizeSlot(int index);
    void CheckSaveRoi(int on);
    void SetSaveRoi(int state);
    void SetInputControlsEnable(bool enable);

    // Monitor matrix.
    void SelectMatrixRows(int index);
    void SelectMatrixCols(int index);
    void SelectMatrixBezel(int index);
    void MatixCellSelect();
    void ApplyMonitorMatrixButtonChanged();
    void UpdateMonitorMatrixValues();

    // Output controls.
    void SelectRotation(int index);
    void CheckFrameDelay(int state);
    void CheckHorizontalFlip(int state);
    void CheckVerticalFlip(int state);
    void RoiEdgeFiltering(int state);

    // Audio and EDID.
    void SelectAudio(int index);
    void MuteDelay(int value);
    void MuteOnBlack(int index);
    void EDIDFormat(int index);
    void EDIDColorSpace(int index);
    void EDIDAudCh(int index);

protected:
    // What a twin's own controls add to set-up, refresh, enabling and status; the defaults do
    // nothing.
    virtual void InitOwnControls() {}
    virtual void UpdateOwnControls(const Model& /*m*/, bool /*firstTime*/) {}
    virtual void EnableOwnControls(bool /*enable*/) {}
    virtual void ShowOwnStatus(bool /*show*/) {}
    virtual void UpdateOwnStatus(bool /*inputConnected*/) {}

    void SelectConstraintSlot(int index) override { SelectRoiConstraintSlot(index); }
    const char* EditName(int key) const override;
    void ApplyConstraint(int index, bool fromUser) override;
    void ApplyModelConstraint(const Model& m) override;
    bool ReferencePresent() const override;

    using Base::Shown;
    using Base::TheForm;
    using Base::TheModel;
    using typename Base::Send;

    // The TYV family's edits, after the core's; a twin's own start at kEditTwin.
    enum : int {
        kEditRotation = Base::kEditOwn,
        kEditHFlip,
        kEditVFlip,
        kEditFrameDelay,
        kEditSaveRoi,
        kEditAudioIndex,
        kEditMuteDelay,
        kEditMuteOnBlack,
        kEditEdidFormat,
        kEditEdidSpace,
        kEditEdidChannels,
        kEditTwin
    };

    using Base::ApplyInputChange;
    using Base::Host;
    using Base::Key;
    using Base::Label;
    using Base::LiveInputOr;
    using Base::mConfigTimer;
    using Base::mConstraintsMutex;
    using Base::mInView;
    using Base::mOutView;
    using Base::mPictureInView;
    using Base::mPictureOutView;
    using Base::mRetryTimer;
    using Base::mRoi;
    using Base::mRoiEdited;
    using Base::mUi;
    using Base::OutputVideo;
    using Base::PreferredIndex;
    using Base::QueueInputReread;
    using Base::RefreshSharedTabs;
    using Base::SetConstraintBoth;
    using Base::SetLabelText;
    using Base::SetOutputControlsEnable;
    using Base::StoredIn;
    using Base::StoreIn;
    using Base::Window;

private:
    // Every status label reads "??" in black.
    void ShowStatusUnknown();
    void ConformToAspect(QRect& r);
    void ShowFixedChoices(int constraint);
    void UpdateAudioTab();
    void UpdateAudioMuteDelay(int v);
    void ShowOutputIndications(const Model& m);
    void ShownConstraint(int& mode, int& aspect, int& size) const;

    const TyvPanelRow<Ui>& mRow;
    MatrixScreenProxy* mMatrixView = nullptr;
    int mUpdateCount = 0;
    int mRetryCount = 2;
    // The selection and fixed-aspect menu indices last conformed to, for the panel's life.
    int mPrevConstraintIndex = 0;
    int mPrevFixedAspectIndex = 0;
    // The input text of the last input change; empty while none is connected.
    QString mLastInputText;
};

extern template class TyvPanel<Ui_TyvSdiUi, CTyvSdi>;
