// An HDR tab: the gamut choice, the metadata fields and their conversion into the model, the
// order of the writes around a change of the metadata, and the chromaticity plot.
#include "hdr_tab.h"

#include "gamut_plot_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

namespace {

const GamutPreset* const kVog4kPresets[] = {&kGamutDciP3D65, &kGamutBt2020};
const GamutPreset* const kVog12GPresets[] = {&kGamutDciP3D65, &kGamutBt2020, &kGamutBt709};

} // namespace

const HdrTabRow kVog4kHdrRow = {2, kVog4kPresets, 2, true, false};
const HdrTabRow kVog12GHdrRow = {2, kVog12GPresets, 3, false, true};
const HdrTabRow kVog4kPlusHdrRow = {2, kVog12GPresets, 3, false, false, false, true};

HdrTab::HdrTab(Panel& panel, const HdrWidgets& widgets, const HdrTabRow& row,
               std::function<void()> startConfigTimer, ModelOf model)
    : mPanel(panel)
    , mW(widgets)
    , mRow(row)
    , mStartConfigTimer(std::move(startConfigTimer))
    , mModel(std::move(model)) {
    QWidget* place = mW.plotPlace;
    mPlot = new GamutPlotWidget(place->parentWidget(), place->geometry());
    mPlot->hide();
    place->hide();

    // Plain decimals only (no exponent, no sign): the chromaticities and the minimum luminance
    // in cd/m2, the other luminance values whole.
    for (int f = 0; f < kHdrFieldCount; ++f) {
        QLineEdit* field = mW.fields[f];
        if (IsChromaticity(HdrField(f)) || f == kHdrMinLum) {
            auto* validator = new QDoubleValidator(0.0, 9999999.0, 8, field);
            validator->setNotation(QDoubleValidator::StandardNotation);
            field->setValidator(validator);
        } else {
            field->setValidator(new QIntValidator(0, 9999999, field));
        }
    }

    using Activated = void (QComboBox::*)(int);
    const Activated activated = &QComboBox::activated;
    QObject::connect(mW.hdrEnable, activated, &panel, [this](int i) { SelectHdrOnOff(i); });
    QObject::connect(mW.colorimetry, activated, &panel, [this](int i) { SelectWcgOnOff(i); });
    QObject::connect(mW.eotf, activated, &panel, [this](int i) { SelectEotfMode(i); });
    QObject::connect(mW.showPlot, &QCheckBox::stateChanged, &panel,
                     [this](int) { ToggleCieDiagram(); });
    // The luminance values are always typed; the chromaticities only for a custom gamut.
    for (int f = kChromaticityCount; f < kHdrFieldCount; ++f)
        mW.fields[f]->setReadOnly(false);
    QObject::connect(mW.gamut, activated, &panel, [this](int i) { SelectGamut(i); });
    QObject::connect(mW.apply, &QPushButton::clicked, &panel, [this] { SetGamut(); });
    for (QLineEdit* field : mW.fields)
        QObject::connect(field, &QLineEdit::returnPressed, &panel, [this] { SetGamut(); });
    for (int f = 0; f < kChromaticityCount; ++f)
        QObject::connect(mW.fields[f], &QLineEdit::textEdited, &panel,
                         [this] { UpdateCieDiagram(); });
    mW.gamut->setCurrentIndex(mRow.presetCount);
    // After the panel base stored the new shared tab index.
    if (QTabWidget* tabs = panel.Widgets().tabs)
        QObject::connect(tabs, &QTabWidget::currentChanged, &panel,
                         [this](int) { ToggleCieDiagram(); });
    mHdrTimer =
        panel.Host().CreatePanelTimer(panel.Type(), kHdrOnMs, true, [this] { TurnHDROnTimer(); });
}

HdrTab::~HdrTab() = default;

bool HdrTab::CustomChosen() const {
    return mW.gamut->currentIndex() == mRow.presetCount;
}

void HdrTab::ShowChromaticities(const ChromaticityTexts& texts, bool editable) {
    for (int f = 0; f < kChromaticityCount; ++f) {
        mW.fields[f]->setText(texts[f]);
        mW.fields[f]->setEnabled(editable);
        mW.fields[f]->setReadOnly(!editable);
    }
}

ChromaticityTexts HdrTab::FieldTexts() const {
    ChromaticityTexts texts;
    for (int f = 0; f < kChromaticityCount; ++f)
        texts[f] = mW.fields[f]->text();
    return texts;
}

void HdrTab::ShowLuminance(const HdrModel& model) {
    for (HdrField f : {kHdrMaxLum, kHdrMinLum, kHdrMaxCll, kHdrMaxFall})
        mW.fields[f]->setText(LuminanceText(f, model.Value(f)));
    if (mRow.minLumFixedDecimals) {
        QLineEdit* field = mW.fields[kHdrMinLum];
        field->setText(
            QString::asprintf("%0.6f", model.Value(kHdrMinLum) / 10000.0).left(field->maxLength()));
    }
}

void HdrTab::SaveGamutAsCustom(HdrModel& model) {
    ChromaticityTexts texts;
    for (int f = 0; f < kChromaticityCount; ++f)
        texts[f] = SavedChromaticityText(model.Value(HdrField(f)));
    model.SaveTexts(texts);
}

void HdrTab::SelectGamut(int index) {
    HdrModel* model = Shown();
    if (index >= 0 && index < mRow.presetCount) {
        if (model)
            model->SetCustomSelected(false);
        ChromaticityTexts texts;
        for (int f = 0; f < kChromaticityCount; ++f)
            texts[f] = QLatin1String(mRow.presets[index]->texts[f]);
        ShowChromaticities(texts, false);
    } else if (index == mRow.presetCount) {
        ChromaticityTexts texts = FieldTexts();
        if (model) {
            model->SetCustomSelected(true);
            for (int f = 0; f < kChromaticityCount; ++f)
                texts[f] = model->SavedText(HdrField(f));
        }
        ShowChromaticities(texts, true);
    }
    UpdateCieDiagram();
}

void HdrTab::UpdateCieDiagram() {
    const GamutPoints p = GamutPointsOf(FieldTexts());
    mPlot->SetPrimaries(p.primaries[0][0], p.primaries[0][1], p.primaries[1][0], p.primaries[1][1],
                        p.primaries[2][0], p.primaries[2][1]);
    mPlot->SetWhitepoint(p.white[0], p.white[1]);
}

void HdrTab::ToggleCieDiagram() {
    const bool visible =
        mPanel.Host().CurrentTabIndex() == mRow.tabIndex && mW.showPlot->isChecked();
    mW.plotPlace->setVisible(visible);
    mPlot->setVisible(visible);
}

void HdrTab::GamutSetDisabled(bool locked) {
    for (QLineEdit* field : mW.fields)
        field->setReadOnly(locked);
}

void HdrTab::SelectHdrOnOff(int index) {
    if (HdrModel* model = Setting()) {
        model->SetHdrMode(index != 0);
        mStartConfigTimer();
    }
}

void HdrTab::SelectWcgOnOff(int index) {
    if (HdrModel* model = Setting()) {
        model->SetColorimetry(index);
        mStartConfigTimer();
    }
}

void HdrTab::SelectEotfMode(int index) {
    if (HdrModel* model = Setting()) {
        model->StoreEotf(index);
        if (mRow.hdrOffOnEotf) {
            // The block goes out with the new EOTF and HDR off; HDR comes on again 250 ms
            // later.
            model->SetHdrMode(false);
            GamutSetDisabled(true);
            mHdrTimer->start(kHdrOnMs);
        }
        mStartConfigTimer();
    }
}

void HdrTab::BeginMetadataChange(HdrModel& model) {
    if (mRow.hdrOffOnApply)
        model.SetHdrMode(false);
    model.SetAllowCustom(CustomChosen());
    GamutSetDisabled(true);
}

void HdrTab::SetGamut() {
    HdrModel* model = Shown();
    if (model == nullptr)
        return;
    BeginMetadataChange(*model);
    if (mRow.hdrOffOnApply)
        mHdrTimer->start(kHdrOnMs);
    CalculateGamutValues();
}

void HdrTab::CalculateGamutValues() {
    HdrModel* model = Shown();
    if (model == nullptr)
        return;
    for (int f = 0; f < kHdrFieldCount; ++f)
        model->SetValue(HdrField(f), HdrValueFromText(HdrField(f), mW.fields[f]->text()));
    if (mRow.sendOnApply)
        model->SendDirect();
    // A preset applied leaves the saved custom gamut as it was.
    if (model->CustomSelected() && model->AllowCustom())
        SaveGamutAsCustom(*model);
    mStartConfigTimer();
}

void HdrTab::SetGamutLoadPresets() {
    HdrModel* model = Shown();
    if (model == nullptr)
        return;
    // Where the row switches HDR off, it stays off after a preset: the user switches it on
    // again.
    BeginMetadataChange(*model);
    ShowLuminance(*model);
    CalculateGamutValues();
}

void HdrTab::TurnHDROnTimer() {
    if (HdrModel* model = Shown())
        model->SetHdrMode(true);
}

void HdrTab::Refresh() {
    if (HdrModel* model = Shown()) {
        // The first refresh of a model takes the module's gamut as the custom one.
        if (model->LoadCustom()) {
            SaveGamutAsCustom(*model);
            model->SetLoadCustom(false);
        }
        mW.hdrEnable->setCurrentIndex(model->HdrMode() ? 1 : 0);
        mW.colorimetry->setCurrentIndex(model->Colorimetry());
        SelectGamut(mW.gamut->currentIndex());
        if (model->CustomSelected()) {
            for (int f = 0; f < kChromaticityCount; ++f)
                mW.fields[f]->setText(ShownChromaticityText(model->SavedText(HdrField(f))));
        }
        ShowLuminance(*model);
    }
    UpdateCieDiagram();
}

void HdrTab::ShowModelBoxes(int hdrIndex, int eotfIndex) {
    mW.hdrEnable->setCurrentIndex(hdrIndex);
    mW.eotf->setCurrentIndex(eotfIndex);
}

void HdrTab::SetEnabled(bool enable) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{mW.hdrEnable, mW.colorimetry, mW.eotf, mW.gamut, mW.apply})
        w->setEnabled(enable);
    for (int f = kChromaticityCount; f < kHdrFieldCount; ++f)
        mW.fields[f]->setEnabled(enable);
    const HdrModel* model = Shown();
    const bool custom = enable && model != nullptr && model->CustomSelected();
    for (int f = 0; f < kChromaticityCount; ++f)
        mW.fields[f]->setEnabled(custom);
}
