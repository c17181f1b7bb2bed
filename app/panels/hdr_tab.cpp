// An HDR tab: the gamut choice, the metadata fields and their conversion into the model, the
// order of the writes around a change of the metadata, and the chromaticity plot.
#include "hdr_tab.h"

#include "audio_offset_pair.h"
#include "config_block_if.h"
#include "engine_link.h"
#include "gamut_plot_widget.h"
#include "qyr_combo_box.h"
#include "setting_road.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

const GamutPreset* const kVog4kPresets[] = {&kGamutDciP3D65, &kGamutBt2020};
const GamutPreset* const kVog12GPresets[] = {&kGamutDciP3D65, &kGamutBt2020, &kGamutBt709};

// The model's chromaticities as the custom gamut saves them.
ChromaticityTexts ModuleGamutTexts(const HdrView& model) {
    ChromaticityTexts texts;
    for (int f = 0; f < kChromaticityCount; ++f)
        texts[f] = SavedChromaticityText(model.Value(HdrField(f)));
    return texts;
}

// The module's gamut is still to be taken as the custom one.
bool GamutToTake(const HdrView& model) {
    return model.LoadCustom() && !model.GamutTaken();
}

} // namespace

const HdrTabRow kVog4kHdrRow = {2, kVog4kPresets, 2, true, false};
const HdrTabRow kVog12GHdrRow = {2, kVog12GPresets, 3, false, true};
const HdrTabRow kVog4kPlusHdrRow = {2, kVog12GPresets, 3, false, false, false, true};

HdrTab::HdrTab(Panel& panel, const HdrWidgets& widgets, const HdrTabRow& row,
               AudioOffsetPair& configSave, ViewOf view, ModelOf model)
    : mPanel(panel)
    , mW(widgets)
    , mRow(row)
    , mConfigSave(configSave)
    , mViewOf(std::move(view))
    , mModelOf(std::move(model)) {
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
    // HDR off waits to come on again: a write the converter is owed, kept across a search.
    mHdrTimer = panel.Host().CreateSaveTimer(
        panel.Type(), kHdrOnMs, [this] { TurnHDROnTimer(); },
        {[this] { return TurnHdrOn(true); }, [] {},
         [] { return QStringList{TrStatus(QT_TRANSLATE_NOOP("MainWindow", "HDR Enable"))}; }});
}

HdrTab::~HdrTab() = default;

std::unique_ptr<const HdrView> HdrTab::Shown() const {
    return mViewOf(mPanel.ShownModel<CConfigBlockIF>());
}

bool HdrTab::QueueWrites(std::vector<Step> steps, std::function<int(const HdrModel&)> read,
                         std::function<void(int)> show, bool now) {
    auto held = std::make_shared<int>(0);
    const auto queue = now ? &setting_road::QueueWriteNow<CConfigBlockIF>
                           : &setting_road::QueueWrite<CConfigBlockIF>;
    return queue(mPanel,
                 [adapt = mModelOf, steps = std::move(steps), read = std::move(read),
                  held](CConfigBlockIF& block) {
                     const std::unique_ptr<HdrModel> model = adapt(block);
                     if (model == nullptr)
                         return; // another type's model: nothing of this tab to write
                     for (const Step& step : steps)
                         step(*model);
                     if (read)
                         *held = read(*model);
                 },
                 {{}, [show = std::move(show), held](int) {
                      if (show)
                          show(*held);
                  }});
}

bool HdrTab::Store(const char* setting, Step step) {
    // After the work queued before, whose read-back keeps a value stored and not yet written.
    return mConfigSave.Store(TrStatus(setting),
                             [adapt = mModelOf, step = std::move(step)](CConfigBlockIF& block) {
                                 if (const std::unique_ptr<HdrModel> model = adapt(block))
                                     step(*model);
                             });
}

bool HdrTab::CalculateGamutValues(std::vector<Step> writes) {
    if (mRow.sendOnApply)
        writes.push_back(ValuesStep());
    // Whether the writes reached the converter, learnt on the link: the values stored for the
    // timer's write follow only writes that did (a refused preset or gamut is not stored later
    // behind the failure the user was told of).
    auto reached = std::make_shared<bool>(true);
    if (const CEngineLink* link = mPanel.Host().Link()) {
        auto before = std::make_shared<unsigned int>(0);
        writes.insert(writes.begin(),
                      [link, before](HdrModel&) { *before = link->FailedBlockWrites(); });
        writes.push_back([link, before, reached](HdrModel&) {
            *reached = link->FailedBlockWrites() == *before;
        });
    }
    if (!QueueWrites(std::move(writes)))
        return false;
    if (!mRow.sendOnApply)
        Store(QT_TRANSLATE_NOOP("MainWindow", "HDR metadata"),
              [values = ValuesStep(), reached](HdrModel& model) {
                  if (*reached)
                      values(model);
              });
    mConfigSave.StartConfigTimer();
    return true;
}

std::vector<HdrTab::Step> HdrTab::MetadataChangeSteps() const {
    std::vector<Step> steps;
    if (mRow.hdrOffOnApply)
        steps.push_back([](HdrModel& model) { model.SetHdrMode(false); });
    steps.push_back([custom = CustomChosen()](HdrModel& model) { model.SetAllowCustom(custom); });
    return steps;
}

HdrTab::HdrValues HdrTab::FieldValues() const {
    HdrValues values{};
    for (int f = 0; f < kHdrFieldCount; ++f)
        values[f] = HdrValueFromText(HdrField(f), mW.fields[f]->text());
    return values;
}

HdrTab::Step HdrTab::ValuesStep() const {
    return [values = FieldValues(), custom = CustomChosen()](HdrModel& model) {
        model.SetCustomSelected(custom);
        for (int f = 0; f < kHdrMaxFall; ++f)
            model.SetValue(HdrField(f), values[f]);
        model.SetMaxFall(values[kHdrMaxFall]);
        // A preset applied leaves the saved custom gamut as it was.
        if (model.CustomSelected() && model.AllowCustom())
            model.SaveTexts(ModuleGamutTexts(model));
    };
}

bool HdrTab::CustomChosen() const {
    return mW.gamut->currentIndex() == mRow.presetCount;
}

ChromaticityTexts HdrTab::CustomTexts(const HdrView& model) {
    if (GamutToTake(model))
        return ModuleGamutTexts(model);
    ChromaticityTexts texts;
    for (int f = 0; f < kChromaticityCount; ++f)
        texts[f] = model.SavedText(HdrField(f));
    return texts;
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

void HdrTab::ShowLuminance(const HdrView& model) {
    for (HdrField f : {kHdrMaxLum, kHdrMinLum, kHdrMaxCll, kHdrMaxFall})
        mW.fields[f]->setText(LuminanceText(f, model.Value(f)));
    if (mRow.minLumFixedDecimals) {
        QLineEdit* field = mW.fields[kHdrMinLum];
        field->setText(
            QString::asprintf("%0.6f", model.Value(kHdrMinLum) / 10000.0).left(field->maxLength()));
    }
}

void HdrTab::SelectGamut(int index) {
    if (index >= 0 && index < mRow.presetCount) {
        ChromaticityTexts texts;
        for (int f = 0; f < kChromaticityCount; ++f)
            texts[f] = QLatin1String(mRow.presets[index]->texts[f]);
        ShowChromaticities(texts, false);
    } else if (index == mRow.presetCount) {
        const std::unique_ptr<const HdrView> model = Shown();
        ShowChromaticities(model != nullptr ? CustomTexts(*model) : FieldTexts(), true);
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
        mPanel.Host().SharedTabs().CurrentTabIndex() == mRow.tabIndex && mW.showPlot->isChecked();
    mW.plotPlace->setVisible(visible);
    mPlot->SetShown(visible);
}

void HdrTab::GamutSetDisabled(bool locked) {
    mLocked = locked;
    for (QLineEdit* field : mW.fields)
        field->setReadOnly(locked);
}

void HdrTab::EndPendingChange(bool readBack) {
    if (readBack)
        mUnlockOnRefresh = true;
    else
        GamutSetDisabled(false);
}

void HdrTab::SelectHdrOnOff(int index) {
    if (QueueWrites(
            {[on = index != 0](HdrModel& model) { model.SetHdrMode(on); }},
            [](const HdrModel& model) { return model.HdrMode() ? 1 : 0; },
            [this](int shown) { mW.hdrEnable->setCurrentIndex(shown); }))
        mConfigSave.StartConfigTimer();
}

void HdrTab::SelectWcgOnOff(int index) {
    if (QueueWrites(
            {[index](HdrModel& model) { model.SetColorimetry(index); }},
            [](const HdrModel& model) { return model.Colorimetry(); },
            [this](int value) { mW.colorimetry->ShowValue(value, value); }))
        mConfigSave.StartConfigTimer();
}

void HdrTab::SelectEotfMode(int index) {
    const Step store = [index](HdrModel& model) { model.StoreEotf(index); };
    if (!mRow.hdrOffOnEotf) {
        // Goes out with the configuration timer's write.
        if (Store(QT_TRANSLATE_NOOP("MainWindow", "EOTF"), store))
            mConfigSave.StartConfigTimer();
        return;
    }
    // The block goes out with the new EOTF and HDR off; HDR comes on again 250 ms later.
    if (!QueueWrites(
            {store, [](HdrModel& model) { model.SetHdrMode(false); }},
            [](const HdrModel& model) { return model.Eotf(); },
            [this](int shown) { mW.eotf->setCurrentIndex(shown); }))
        return;
    GamutSetDisabled(true);
    mHdrTimer->start(kHdrOnMs);
    mConfigSave.StartConfigTimer();
}

void HdrTab::SetGamut() {
    if (!CalculateGamutValues(MetadataChangeSteps()))
        return;
    GamutSetDisabled(true);
    if (mRow.hdrOffOnApply)
        mHdrTimer->start(kHdrOnMs);
}

void HdrTab::SetGamutLoadPresets() {
    {
        // The luminance fields show the preset's values, which the steps then store again (the
        // window calls this once the preset is in the model's copy).
        const std::unique_ptr<const HdrView> model = Shown();
        if (model == nullptr)
            return;
        ShowLuminance(*model);
    }
    // Where the row switches HDR off, it stays off after a preset: the user switches it on
    // again.
    if (!CalculateGamutValues(MetadataChangeSteps()))
        return;
    GamutSetDisabled(true);
}

void HdrTab::TurnHDROnTimer() {
    TurnHdrOn(false);
}

bool HdrTab::TurnHdrOn(bool now) {
    return QueueWrites(
        {[](HdrModel& model) { model.SetHdrMode(true); }},
        [](const HdrModel& model) { return model.HdrMode() ? 1 : 0; },
        [this](int shown) { mW.hdrEnable->setCurrentIndex(shown); }, now);
}

void HdrTab::Refresh() {
    const std::unique_ptr<const HdrView> model = Shown();
    if (model != nullptr) {
        mW.hdrEnable->setCurrentIndex(model->HdrMode() ? 1 : 0);
        mW.colorimetry->ShowValue(model->Colorimetry(), model->Colorimetry());
        SelectGamut(mW.gamut->currentIndex());
        if (CustomChosen()) {
            const ChromaticityTexts texts = CustomTexts(*model);
            for (int f = 0; f < kChromaticityCount; ++f)
                mW.fields[f]->setText(ShownChromaticityText(texts[f]));
        }
        ShowLuminance(*model);
        // The read-back of a write before the configuration timer's leaves the fields locked.
        if (std::exchange(mUnlockOnRefresh, false))
            GamutSetDisabled(false);
        else if (mLocked)
            GamutSetDisabled(true);
    }
    UpdateCieDiagram();
    // The first refresh of a model takes the module's gamut as the custom one, on the link,
    // where the change also clears the load-custom flag, which writes the block. The change
    // marks the model as taken before its write, so a write the converter refuses (its FPGA
    // not up) leaves the flag set and no later refresh asks again; a change queued twice
    // before the first has run finds the model taken and does nothing.
    if (model == nullptr || !GamutToTake(*model))
        return;
    mPanel.Host().QueueSettingChange(
        [adapt = mModelOf](CConfigBlockIF& queued) {
            const std::unique_ptr<HdrModel> m = adapt(queued);
            if (m == nullptr || !GamutToTake(*m))
                return true; // another type's model, or taken already
            m->SaveTexts(ModuleGamutTexts(*m));
            m->SetGamutTaken();
            m->SetLoadCustom(false);
            return !m->LoadCustom();
        },
        {});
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
    const bool custom = enable && Shown() != nullptr && CustomChosen();
    for (int f = 0; f < kChromaticityCount; ++f)
        mW.fields[f]->setEnabled(custom);
}
