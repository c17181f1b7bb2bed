// 12G embedder panels: their control rows, the FPGA-alive gate's rules and the status of their
// models; the embedder panel pattern does the rest (embedder_panel.cpp).
#include "embedder12g_panel.h"

#include "embedder12g.h"
#include "fpga_gate_panel.h"
#include "ui_C12gQxAUi.h"
#include "ui_C12gQxUi.h"

namespace {

// A row's getter and setter on the model M, whichever class of M declares them; the value is
// the item index (a switch: 0 off, 1 on).
template <class M, auto Getter>
int Get(const M& model) {
    return static_cast<int>((model.*Getter)());
}
template <class Setter>
struct SetterValue;
template <class B, class V>
struct SetterValue<bool (B::*)(V, bool)> {
    using type = V;
};
template <class M, auto Setter>
void Set(M& model, int index) {
    (model.*Setter)(static_cast<typename SetterValue<decltype(Setter)>::type>(index), true);
}

using QxA = Ui_C12gQxAUi;
using Qx = Ui_C12gQxUi;
using MA = C12gQxA;
using M = C12gQx;

// In the order of the wiring.
const ComboRow<QxA, MA> k12gQxAControls[] = {
    {"S_12gQxASelectEmbChannels", &QxA::mAudioEmbChComboBox, nullptr,
     Get<MA, &MA::GetAudioEmbedGroup>, Set<MA, &MA::SetAudioEmbedGroup>},
    {"S_12gQxASelectDisEmbChannels", &QxA::mAudioDisEmbChComboBox, nullptr,
     Get<MA, &MA::GetAudioDisembedGroup>, Set<MA, &MA::SetAudioDisembedGroup>},
    {"S_12gQxASelectCh12Embed", &QxA::mAudioCh12EmbedComboBox, nullptr,
     Get<MA, &MA::GetCtrlAudioEmbedCh12>, Set<MA, &MA::SetCtrlAudioEmbedCh12>},
    {"S_12gQxASelectCh34Embed", &QxA::mAudioCh34EmbedComboBox, nullptr,
     Get<MA, &MA::GetCtrlAudioEmbedCh34>, Set<MA, &MA::SetCtrlAudioEmbedCh34>},
    {"S_12gQxASelectAudioLevels", &QxA::mAudioLevelsComboBox, nullptr, Get<MA, &MA::GetAudLevel>,
     Set<MA, &MA::SetAudLevel>},
    {"S_12gQxASelectLinkAB", &QxA::mAudioLinkABComboBox, nullptr, Get<MA, &MA::GetCtrlSetInLinkB>,
     Set<MA, &MA::SetCtrlSetInLinkB>},
    // Item 1 "BNC" selects the BNC input: SetCtrlInSelectSfpIn(true).
    {"S_12gQxASelectInput", &QxA::mInputSelectComboBox, nullptr, Get<MA, &MA::GetCtrlInSelectBncIn>,
     Set<MA, &MA::SetCtrlInSelectSfpIn>},
    {"S_12gQxASelectIncomingEmbedded", &QxA::mAudioInEmbeddedComboBox, nullptr,
     Get<MA, &MA::GetAudioPassAnc>, Set<MA, &MA::SetAudioPassAnc>},
};

// In the order of the wiring. The level has no control: presets alone set it.
const ComboRow<Qx, M> k12gQxControls[] = {
    {"S_12gQxSelectInput", &Qx::mInputSelectComboBox, nullptr, Get<M, &M::GetCtrlInSelectBncIn>,
     Set<M, &M::SetCtrlInSelectSfpIn>},
    {"S_12gQxSelectLinkAB", &Qx::mAudioLinkABComboBox, nullptr, Get<M, &M::GetCtrlSetInLinkB>,
     Set<M, &M::SetCtrlSetInLinkB>},
    {"S_12gQxSelectEmbChannels", &Qx::mAudioEmbChComboBox, nullptr, Get<M, &M::GetAudioEmbedGroup>,
     Set<M, &M::SetAudioEmbedGroup>},
    {"S_12gQxSelectDisEmbChannels", &Qx::mAudioDisEmbChComboBox, nullptr,
     Get<M, &M::GetAudioDisembedGroup>, Set<M, &M::SetAudioDisembedGroup>},
    {"S_12gQxSelectCh12Embed", &Qx::mAudioCh12EmbedComboBox, nullptr,
     Get<M, &M::GetCtrlAudioEmbedCh12>, Set<M, &M::SetCtrlAudioEmbedCh12>},
    {"S_12gQxSelectCh34Embed", &Qx::mAudioCh34EmbedComboBox, nullptr,
     Get<M, &M::GetCtrlAudioEmbedCh34>, Set<M, &M::SetCtrlAudioEmbedCh34>},
    {"S_12gQxSelectCh56Embed", &Qx::mAudioCh56EmbedComboBox, nullptr,
     Get<M, &M::GetCtrlAudioEmbedCh56>, Set<M, &M::SetCtrlAudioEmbedCh56>},
    {"S_12gQxSelectCh78Embed", &Qx::mAudioCh78EmbedComboBox, nullptr,
     Get<M, &M::GetCtrlAudioEmbedCh78>, Set<M, &M::SetCtrlAudioEmbedCh78>},
    {"S_12gQxSelectIncomingEmbedded", &Qx::mAudioInEmbeddedComboBox, nullptr,
     Get<M, &M::GetAudioPassAnc>, Set<M, &M::SetAudioPassAnc>},
    {"S_12gQxSelectCh12Src", &Qx::mAudioSrcCh12ComboBox, nullptr, Get<M, &M::GetSrcCh12>,
     Set<M, &M::SetSrcCh12>},
    {"S_12gQxSelectCh34Src", &Qx::mAudioSrcCh34ComboBox, nullptr, Get<M, &M::GetSrcCh34>,
     Set<M, &M::SetSrcCh34>},
    {"S_12gQxSelectCh56Src", &Qx::mAudioSrcCh56ComboBox, nullptr, Get<M, &M::GetSrcCh56>,
     Set<M, &M::SetSrcCh56>},
    {"S_12gQxSelectCh78Src", &Qx::mAudioSrcCh78ComboBox, nullptr, Get<M, &M::GetSrcCh78>,
     Set<M, &M::SetSrcCh78>},
};

// What each form brings: its model, its rows and its Debug page.
template <class Form>
struct Form12g;
template <>
struct Form12g<QxA> {
    using Model = MA;
    static constexpr bool kAes = false;
    static constexpr const auto& kControls = k12gQxAControls;
    static constexpr QWidget* QxA::*kDebugTab = &QxA::m12gQxADebugTab;
};
template <>
struct Form12g<Qx> {
    using Model = M;
    static constexpr bool kAes = true;
    static constexpr const auto& kControls = k12gQxControls;
    static constexpr QWidget* Qx::*kDebugTab = &Qx::m12gQxDebugTab;
};

// The labels the enable state shows and hides, the first one tested.
const std::initializer_list<const char*> kStatusShown = {
    "mImageSdiInFormatLabel",      "mImageSfpInFormatLabel",  "mImageSdiOutFormatLabel",
    "mEmbInGrpPresentStatusLabel", "mAudioOutStatusLabel",    "mSfpEmbInGrpPresentStatusLabel",
    "mAudioInEmbeddedStatusLabel", "mImageSelectedInputLabel"};

} // namespace

template <class Ui>
Embedder12gPanel<Ui>::Embedder12gPanel(PanelHost& host, int type, QWidget* page)
    : EmbedderPanel(host, type, page) {}

template <class Ui>
Embedder12gPanel<Ui>::~Embedder12gPanel() = default;

template <class Ui>
void Embedder12gPanel<Ui>::Init() {
    SetUpEmbedderForm(mUi, Form12g<Ui>::kControls, Form12g<Ui>::kDebugTab, kStatusShown);
}

template <class Ui>
void Embedder12gPanel<Ui>::Update() {
    // A new connection's model, or the first refresh after a firmware update: the registers
    // are read afresh once the FPGA is up.
    if (ReleaseFpgaCheckWhenIdle(Host()))
        mRegistersHeld = false;
    EmbedderPanel::Update();
}

template <class Ui>
StatusReads Embedder12gPanel<Ui>::StatusPlan() {
    return FpgaStatusProbe::Plan(Host(), EmbedderPanel::StatusPlan());
}

template <class Ui>
bool Embedder12gPanel<Ui>::RegistersRead(const StatusRead& read) {
    // Until the FPGA has answered, the image stays as it was.
    if (FpgaStatusProbe::TakeAnswer(read) && read.plan.readable)
        mRegistersHeld = read.ok;
    return mRegistersHeld;
}

template <class Ui>
void Embedder12gPanel<Ui>::Terminate() {
    mRegistersHeld = false;
}

template <class Ui>
void Embedder12gPanel<Ui>::UpdateChainStarted() {
    SuspendFpgaCheck(Host());
}

template <class Ui>
bool Embedder12gPanel<Ui>::DescribeStatus(bool registersRead, EmbedderStatus& status) {
    using Model = typename Form12g<Ui>::Model;
    const Model* model = ShownModel<Model>();
    Embedder12gShown shown;
    if (model != nullptr) {
        shown.aes = Form12g<Ui>::kAes;
        shown.bncSelected = model->GetCtrlInSelectBncIn();
        shown.hancPass = model->GetAudioPassAnc();
        shown.disembedGroup = model->GetAudioDisembedGroup();
        // The stream shown is the control's choice, which the refresh took from the model.
        shown.streamBShown = mUi->mAudioLinkABComboBox->currentIndex() != 0;
    }
    return DescribeModel(model, registersRead, status, [&shown](const Embedder12gRegisters* r) {
        return DescribeEmbedder12gStatus(r, shown);
    });
}

template class Embedder12gPanel<Ui_C12gQxAUi>;
template class Embedder12gPanel<Ui_C12gQxUi>;
