// An HDR tab: whether HDR static metadata is sent, colorimetry, EOTF, the gamut (presets or
// custom) and the mastering luminance values, with the chromaticity plot. Written once for
// every panel with such a tab; a panel gives its widgets, its row of differences and its model.
//
// Changing the metadata switches HDR off, writes, and switches it on again 250 ms later (a
// panel timer of the host); the fields stay read-only until the panel's configuration timer
// has written the block and read it back (the panel calls EndPendingChange then). Every write
// is a setting change queued on the link; the window's thread waits for none of them.
#pragma once

#include "hdr_metadata.h"
#include "panel.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class AudioOffsetPair;
class CConfigBlockIF;
class GamutPlotWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class QYRComboBox;

// The widgets of an HDR tab.
struct HdrWidgets {
    QComboBox* hdrEnable = nullptr;     // "Off", "On"
    QYRComboBox* colorimetry = nullptr; // item i is colorimetry i
    QComboBox* eotf = nullptr;          // item i is EOTF i
    QComboBox* gamut = nullptr;         // the presets of the row, "Custom" at its index
    QPushButton* apply = nullptr;
    QCheckBox* showPlot = nullptr;
    std::array<QLineEdit*, kHdrFieldCount> fields{}; // in HdrField order
    QWidget* plotPlace = nullptr;                    // where the plot goes, shown with it
};

// The widgets under the VOG-4K form's names (its relatives' forms share them).
template <class Form>
HdrWidgets HdrWidgetsOf(Form& ui) {
    HdrWidgets w;
    w.hdrEnable = ui.mHdrEnableComboBox;
    w.colorimetry = ui.mWcgSelectComboBox;
    w.eotf = ui.mEotfSelectComboBox;
    w.gamut = ui.mGamutSelectComboBox;
    w.apply = ui.mApplyGamutButton;
    w.showPlot = ui.mShowGamutGraphCheckbox;
    w.fields = {ui.mDigitalPrimariesX0LineEdit,
                ui.mDigitalPrimariesY0LineEdit,
                ui.mDigitalPrimariesX1LineEdit,
                ui.mDigitalPrimariesY1LineEdit,
                ui.mDigitalPrimariesX2LineEdit,
                ui.mDigitalPrimariesY2LineEdit,
                ui.mWhitePointXLineEdit,
                ui.mWhitePointYLineEdit,
                ui.mMaxDispMastLumLineEdit,
                ui.mMinDispMastLumLineEdit,
                ui.mMaxCllLineEdit,
                ui.mMaxFallLineEdit};
    w.plotPlace = ui.mGamutPlotWidget;
    return w;
}

// What one panel's HDR tab does differently.
struct HdrTabRow {
    int tabIndex;                      // the HDR tab in the panel's tab widget
    const GamutPreset* const* presets; // the gamut box's items before "Custom", in order
    int presetCount;                   // also the index of "Custom"
    // Applying the metadata (or a preset's) switches HDR off first and on again 250 ms later.
    bool hdrOffOnApply;
    // The values applied go out at once by the model's direct path, before the configuration
    // timer writes the block.
    bool sendOnApply;
    // A change of EOTF switches HDR off at once and on again 250 ms later; without it the EOTF
    // is only stored and goes out with the configuration timer's write.
    bool hdrOffOnEotf = true;
    // The minimum luminance shown with six decimals, cut to its field's length ("0.0005");
    // without it in its shortest form.
    bool minLumFixedDecimals = false;
};

// The VOG-4K's: DCI-P3 D65, BT.2020, "Custom" at 2; the HDR tab is tab 2; HDR off while the
// metadata changes.
extern const HdrTabRow kVog4kHdrRow;
// The VOG-12G's: DCI-P3 D65, BT.2020, BT.709, "Custom" at 3; the HDR tab is tab 2; the values
// applied go out at once by the direct path, HDR left as it is.
extern const HdrTabRow kVog12GHdrRow;
// The VOG-4K-P's: the VOG-12G's gamuts, "Custom" at 3; the HDR tab is tab 2; HDR left as it is
// by an apply and by a change of EOTF, the values going out with the configuration timer; the
// minimum luminance in fixed decimals.
extern const HdrTabRow kVog4kPlusHdrRow;

// The HDR settings of a model as the tab shows them: reads only, so that it may show a model
// it may not change.
class HdrView {
public:
    virtual ~HdrView() = default;
    virtual int Value(HdrField field) const = 0;
    // The saved custom gamut text of a chromaticity.
    virtual QString SavedText(HdrField field) const = 0;
    virtual bool HdrMode() const = 0;
    virtual int Colorimetry() const = 0;
    virtual int Eotf() const = 0;
    virtual bool CustomSelected() const = 0;
    virtual bool AllowCustom() const = 0;
    virtual bool LoadCustom() const = 0;
    // The module's gamut was taken as the custom one (once per model).
    virtual bool GamutTaken() const = 0;
};

// The HDR settings of a model as a change on the link changes them.
class HdrModel : public HdrView {
public:
    // Stores only.
    virtual void SetValue(HdrField field, int value) = 0;
    // MaxFALL by the model's setMaxFall, which writes the block by the model's direct path
    // where the model has one.
    virtual void SetMaxFall(int value) = 0;
    virtual void SaveTexts(const ChromaticityTexts& texts) = 0;
    // Writes the block.
    virtual void SetHdrMode(bool on) = 0;
    // Writes the block.
    virtual void SetColorimetry(int value) = 0;
    // Stores only.
    virtual void StoreEotf(int value) = 0;
    virtual void SetCustomSelected(bool on) = 0;
    // Writes the block.
    virtual void SetAllowCustom(bool on) = 0;
    // Writes the block.
    virtual void SetLoadCustom(bool on) = 0;
    // Stores only.
    virtual void SetGamutTaken() = 0;
};

// HDR insertion as a model holds it: a truth value, or a code of 1 for off and 2 for on.
template <class Value>
bool HdrInsertionOn(Value value) {
    if constexpr (std::is_same_v<Value, bool>)
        return value;
    else
        return static_cast<int>(value) == 2;
}
template <class Value>
Value HdrInsertionValue(bool on) {
    if constexpr (std::is_same_v<Value, bool>)
        return on;
    else
        return static_cast<Value>(on ? 2 : 1);
}

// The reads of a model with the VOG-4K's accessors, as Interface (HdrView or HdrModel) has
// them.
template <class Model, class Interface = HdrView>
class HdrReadsOf : public Interface {
public:
    explicit HdrReadsOf(const Model& m)
        : mRead(&m) {}

    int Value(HdrField field) const override { return mRead->GetHdrValue(field); }
    QString SavedText(HdrField field) const override {
        return mRead->getPrimary(ChromaticityName(field));
    }
    bool HdrMode() const override { return HdrInsertionOn(mRead->GetHdrMode()); }
    int Colorimetry() const override { return mRead->GetColorimetryMode(); }
    int Eotf() const override { return mRead->GetEotfStatus(); }
    bool CustomSelected() const override { return mRead->getCustomGamutSel(); }
    bool AllowCustom() const override { return mRead->GetAllowCustomG(); }
    bool LoadCustom() const override { return mRead->GetLoadCustomGamuts(); }
    bool GamutTaken() const override { return mRead->GetGamutTaken(); }

private:
    const Model* mRead;
};

// The HdrModel of a model with the VOG-4K's accessors.
template <class Model>
class HdrModelOf final : public HdrReadsOf<Model, HdrModel> {
public:
    explicit HdrModelOf(Model& m)
        : HdrReadsOf<Model, HdrModel>(m)
        , model(&m) {}
    Model* const model;

    void SetValue(HdrField field, int value) override { model->SetHdrValue(field, value); }
    void SetMaxFall(int value) override { model->setMaxFall(value); }
    void SaveTexts(const ChromaticityTexts& t) override {
        model->savePrimaries(t[kHdrX0], t[kHdrX1], t[kHdrX2], t[kHdrY0], t[kHdrY1], t[kHdrY2],
                             t[kHdrWhiteX], t[kHdrWhiteY]);
    }
    void SetHdrMode(bool on) override {
        model->SetHdrMode(HdrInsertionValue<decltype(model->GetHdrMode())>(on));
    }
    void SetColorimetry(int value) override {
        model->SetColorimetryMode(static_cast<decltype(model->GetColorimetryMode())>(value));
    }
    void StoreEotf(int value) override {
        model->SetEotfStatus(static_cast<decltype(model->GetEotfStatus())>(value));
    }
    void SetCustomSelected(bool on) override { model->setCustomGamutSel(on); }
    void SetAllowCustom(bool on) override { model->SetAllowCustomG(on); }
    void SetLoadCustom(bool on) override { model->SetLoadCustomGamuts(on); }
    void SetGamutTaken() override { model->SetGamutTaken(); }
};

class HdrTab {
public:
    // The HDR timer's delay.
    static constexpr int kHdrOnMs = 250;

    // Wires the widgets (validators, signals), lays the plot over its place, selects "Custom"
    // and makes the HDR timer. configSave is the panel's configuration save, which writes what
    // the tab stores.
    template <class Model>
    HdrTab(Panel& panel, const HdrWidgets& widgets, const HdrTabRow& row,
           AudioOffsetPair& configSave, const Model*)
        : HdrTab(
              panel, widgets, row, configSave,
              [](const CConfigBlockIF* block) -> std::unique_ptr<const HdrView> {
                  auto* model = dynamic_cast<const Model*>(block);
                  if (model == nullptr)
                      return nullptr;
                  return std::make_unique<HdrReadsOf<Model>>(*model);
              },
              [](CConfigBlockIF& block) -> std::unique_ptr<HdrModel> {
                  auto* model = dynamic_cast<Model*>(&block);
                  if (model == nullptr)
                      return nullptr;
                  return std::make_unique<HdrModelOf<Model>>(*model);
              }) {}
    ~HdrTab();

    // The gamut box's choice: a preset's texts into the chromaticity fields (disabled), or the
    // saved custom texts (enabled); the plot follows. Changes no model: the box is the choice,
    // which the values carry into the model when they are applied.
    void SelectGamut(int index);
    // The plot from the chromaticity texts.
    void UpdateCieDiagram();
    // The plot is shown while the HDR tab is current and its box ticked.
    void ToggleCieDiagram();
    // The twelve fields read-only (while a write is pending) or writable.
    void GamutSetDisabled(bool locked);
    // The configuration timer's write has been queued (readBack: the fields become writable
    // once the refresh after it has shown the model) or could not be (writable at once).
    void EndPendingChange(bool readBack);
    // The handlers of the HDR, colorimetry and EOTF boxes: the change queued on the link after
    // the work queued before it, the box showing the model's value again after a write that
    // did not reach the module; nothing while the panel may not write.
    void SelectHdrOnOff(int index);
    void SelectWcgOnOff(int index);
    void SelectEotfMode(int index);
    // Apply: the fields locked, the values into the model (HDR off and on again 250 ms later
    // where the row says so) and the block written again when the configuration timer fires.
    void SetGamut();
    // After a preset was loaded: its custom gamut and luminance values into effect (HDR off
    // where the row says so).
    void SetGamutLoadPresets();
    // The HDR timer's work: HDR on, queued on the link.
    void TurnHDROnTimer();

    // The panel's refresh: with a good read, the boxes and fields from the model, and on the
    // first refresh of a model the module's gamut taken as the custom one (by a change queued
    // on the link, which also clears the load-custom flag); the plot always.
    void Refresh();
    // The status refresh: the HDR and EOTF boxes follow the model.
    void ShowModelBoxes(int hdrIndex, int eotfIndex);
    // The tab's controls follow enable; the chromaticity fields only with "Custom" chosen.
    void SetEnabled(bool enable);

    GamutPlotWidget* Plot() const { return mPlot; }
    QTimer* HdrTimer() const { return mHdrTimer; }

private:
    // The panel's model as the tab shows it (ViewOf) and as a change on the link changes it
    // (ModelOf); null for none (or another model class). The adaptor is the caller's own: no
    // later call changes it.
    using ViewOf = std::function<std::unique_ptr<const HdrView>(const CConfigBlockIF*)>;
    using ModelOf = std::function<std::unique_ptr<HdrModel>(CConfigBlockIF&)>;
    // One step of a change: at most one block write, and only values it holds itself, so that
    // it may run on the link.
    using Step = std::function<void(HdrModel&)>;
    using HdrValues = std::array<int, kHdrFieldCount>;

    HdrTab(Panel& panel, const HdrWidgets& widgets, const HdrTabRow& row,
           AudioOffsetPair& configSave, ViewOf view, ModelOf model);

    // The shown model; null for none.
    std::unique_ptr<const HdrView> Shown() const;
    // Queues the steps on the link as one setting change, the block read back after them. After
    // a write that did not reach the module, show gets what read gives of the model there.
    // False when nothing was queued. now: for a converter just connected again, before the
    // refresh that shows its settings (setting_road::QueueWriteNow).
    bool QueueWrites(std::vector<Step> steps, std::function<int(const HdrModel&)> read = {},
                     std::function<void(int)> show = {}, bool now = false);
    // A step that only stores, for the configuration save's write: queued on the link after
    // the work there; setting names it for the user. False when nothing was queued.
    bool Store(const char* setting, Step step);
    // HDR on, queued (now: see QueueWrites).
    bool TurnHdrOn(bool now);
    // The writes, then the twelve texts into the model (the custom gamut saved when in use):
    // stored, or sent by the direct path within the same change where the row says so; the
    // configuration timer restarted. False when nothing was queued.
    bool CalculateGamutValues(std::vector<Step> writes);
    // HDR off where the row says so, the allow-custom flag as chosen (each writes the block).
    std::vector<Step> MetadataChangeSteps() const;
    // The twelve values into the model, MaxFALL last (the model's direct-path write, where it
    // has one, carries them all), and the custom gamut saved when in use.
    Step ValuesStep() const;
    HdrValues FieldValues() const;
    bool CustomChosen() const;
    // The texts the "Custom" choice shows: the saved custom gamut, or the module's gamut while
    // it is still to be taken as the custom one.
    static ChromaticityTexts CustomTexts(const HdrView& model);
    void ShowChromaticities(const ChromaticityTexts& texts, bool editable);
    ChromaticityTexts FieldTexts() const;
    void ShowLuminance(const HdrView& model);

    Panel& mPanel;
    HdrWidgets mW;
    const HdrTabRow& mRow;
    AudioOffsetPair& mConfigSave;
    ViewOf mViewOf;
    ModelOf mModelOf;
    GamutPlotWidget* mPlot = nullptr;
    QTimer* mHdrTimer = nullptr;
    bool mUnlockOnRefresh = false;
    bool mLocked = false; // the twelve fields read-only while a write is pending
};
