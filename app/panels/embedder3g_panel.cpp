// 3G embedder panels: their control rows and the status of their models; the embedder panel
// pattern does the rest (embedder_panel.cpp).
#include "embedder3g_panel.h"

#include "embedder3g.h"
#include "ui_C3gQxAUi.h"
#include "ui_C3gQxUi.h"
#include "ui_CKv3gQxUi.h"

namespace {

using QxA = Ui_C3gQxAUi;
using Aes = CEmbedder3gAesBlock;

// In the order of the wiring; the value is the item index.
const ComboRow<QxA, C3gQxA> k3gQxAControls[] = {
    {"S_3gQxASelectEmbChannels", &QxA::mAudioEmbChComboBox, nullptr,
     ModelGet<&C3gQxA::GetEmbChannels>, ModelSet<&C3gQxA::SetEmbChannels>},
    {"S_3gQxASelectDisEmbChannels", &QxA::mAudioDisEmbChComboBox, nullptr,
     ModelGet<&C3gQxA::GetDisEmbChannels>, ModelSet<&C3gQxA::SetDisEmbChannels>},
    {"S_3gQxASelectCh12Embed", &QxA::mAudioCh12EmbedComboBox, nullptr,
     ModelGet<&C3gQxA::GetCh12Embed>, ModelSet<&C3gQxA::SetCh12Embed>},
    {"S_3gQxASelectCh34Embed", &QxA::mAudioCh34EmbedComboBox, nullptr,
     ModelGet<&C3gQxA::GetCh34Embed>, ModelSet<&C3gQxA::SetCh34Embed>},
    {"S_3gQxASelectAudioLevels", &QxA::mAudioLevelsComboBox, nullptr,
     ModelGet<&C3gQxA::GetAudLevel>, ModelSet<&C3gQxA::SetAudLevel>},
    {"S_3gQxASelectLinkAB", &QxA::mAudioLinkABComboBox, nullptr, ModelGet<&C3gQxA::GetLinkAB>,
     ModelSet<&C3gQxA::SetLinkAB>},
    {"S_3gQxASelectIncomingEmbedded", &QxA::mAudioInEmbeddedComboBox, nullptr,
     ModelGet<&C3gQxA::GetIncomingEmbedded>, ModelSet<&C3gQxA::SetIncomingEmbedded>},
};

// A pair of groups: "Groups 1/2" (index 0) writes group 0, "Groups 3/4" (index 1) group 2;
// groups 0 and 1 show as index 0, 2 and 3 as index 1.
template <Aes::AudChannels (Aes::*Get)() const>
int GroupPairIndex(const Aes& model) {
    const int group = (model.*Get)();
    return group == 0 || group == 1 ? 0 : 1;
}
template <void (Aes::*Set)(Aes::AudChannels, bool)>
void SetGroupPair(Aes& model, int index) {
    (model.*Set)(Aes::AudChannels(index == 0 ? 0 : index + 1), true);
}

// The handler names of the two AES panels, in the order of their control rows.
template <class Form>
struct AesHandlers;
template <>
struct AesHandlers<Ui_C3gQxUi> {
    static constexpr const char* kNames[] = {
        "S_3gQxSelectDisEmbChannels", "S_3gQxSelectEmbChannels",      "S_3gQxSelectCh12Embed",
        "S_3gQxSelectCh34Embed",      "S_3gQxSelectCh56Embed",        "S_3gQxSelectCh78Embed",
        "S_3gQxSelectLinkAB",         "S_3gQxSelectIncomingEmbedded", "S_3gQxSelectSrcCh12",
        "S_3gQxSelectSrcCh34",        "S_3gQxSelectSrcCh56",          "S_3gQxSelectSrcCh78"};
};
template <>
struct AesHandlers<Ui_CKv3gQxUi> {
    static constexpr const char* kNames[] = {
        "S_Kv3gQxSelectDisEmbChannels", "S_Kv3gQxSelectEmbChannels",      "S_Kv3gQxSelectCh12Embed",
        "S_Kv3gQxSelectCh34Embed",      "S_Kv3gQxSelectCh56Embed",        "S_Kv3gQxSelectCh78Embed",
        "S_Kv3gQxSelectLinkAB",         "S_Kv3gQxSelectIncomingEmbedded", "S_Kv3gQxSelectSrcCh12",
        "S_Kv3gQxSelectSrcCh34",        "S_Kv3gQxSelectSrcCh56",          "S_Kv3gQxSelectSrcCh78"};
};

// The AES panels' controls, on either form, in the order of the wiring.
template <class U>
const ComboRow<U, Aes> kAesControls[] = {
    {AesHandlers<U>::kNames[0], &U::mAudioDisEmbChComboBox, nullptr,
     GroupPairIndex<&Aes::GetDisEmbChannels>, SetGroupPair<&Aes::SetDisEmbChannels>},
    {AesHandlers<U>::kNames[1], &U::mAudioEmbChComboBox, nullptr,
     GroupPairIndex<&Aes::GetEmbChannels>, SetGroupPair<&Aes::SetEmbChannels>},
    {AesHandlers<U>::kNames[2], &U::mAudioCh12EmbedComboBox, nullptr, ModelGet<&Aes::GetCh12Embed>,
     ModelSet<&Aes::SetCh12Embed>},
    {AesHandlers<U>::kNames[3], &U::mAudioCh34EmbedComboBox, nullptr, ModelGet<&Aes::GetCh34Embed>,
     ModelSet<&Aes::SetCh34Embed>},
    {AesHandlers<U>::kNames[4], &U::mAudioCh56EmbedComboBox, nullptr, ModelGet<&Aes::GetCh56Embed>,
     ModelSet<&Aes::SetCh56Embed>},
    {AesHandlers<U>::kNames[5], &U::mAudioCh78EmbedComboBox, nullptr, ModelGet<&Aes::GetCh78Embed>,
     ModelSet<&Aes::SetCh78Embed>},
    {AesHandlers<U>::kNames[6], &U::mAudioLinkABComboBox, nullptr, ModelGet<&Aes::GetLinkAB>,
     ModelSet<&Aes::SetLinkAB>},
    {AesHandlers<U>::kNames[7], &U::mAudioInEmbeddedComboBox, nullptr,
     ModelGet<&Aes::GetIncomingEmbedded>, ModelSet<&Aes::SetIncomingEmbedded>},
    {AesHandlers<U>::kNames[8], &U::mAudioSrcCh12ComboBox, nullptr, ModelGet<&Aes::GetSrcCh12>,
     ModelSet<&Aes::SetSrcCh12>},
    {AesHandlers<U>::kNames[9], &U::mAudioSrcCh34ComboBox, nullptr, ModelGet<&Aes::GetSrcCh34>,
     ModelSet<&Aes::SetSrcCh34>},
    {AesHandlers<U>::kNames[10], &U::mAudioSrcCh56ComboBox, nullptr, ModelGet<&Aes::GetSrcCh56>,
     ModelSet<&Aes::SetSrcCh56>},
    {AesHandlers<U>::kNames[11], &U::mAudioSrcCh78ComboBox, nullptr, ModelGet<&Aes::GetSrcCh78>,
     ModelSet<&Aes::SetSrcCh78>},
};

// The status of a 3G model: its registers decoded into it, then described with its settings.
template <class Model>
bool Describe3g(Model* model, const RegisterImage& image, bool registersRead,
                EmbedderStatus& status) {
    if (model == nullptr)
        return false;
    if (registersRead) {
        RegisterImage copy = image;
        model->ParseHardwareStatusRegisters(copy.data());
    }
    const Embedder3gShown shown = ShownSettings(*model);
    status = DescribeEmbedder3gStatus(registersRead ? &model->StatusRegisters() : nullptr, shown);
    if (registersRead)
        status.fpgaVersion = Embedder3gFpgaVersion(image);
    return true;
}

// The labels the AES panels' enable state shows and hides.
const std::initializer_list<const char*> kAesStatusShown = {
    "mImageSdiInFormatLabel", "mImageSdiOutFormatLabel", "mAudioInEmbeddedStatusLabel"};

} // namespace

Embedder3gQxAPanel::Embedder3gQxAPanel(PanelHost& host, int type, QWidget* page)
    : EmbedderPanel(host, type, page) {}

Embedder3gQxAPanel::~Embedder3gQxAPanel() = default;

void Embedder3gQxAPanel::Init() {
    SetUpEmbedderForm(mUi, k3gQxAControls, &Ui_C3gQxAUi::m3gQxADebugTab,
                      {"mImageSdiInFormatLabel", "mImageSdiOutFormatLabel"});
}

bool Embedder3gQxAPanel::DescribeStatus(bool registersRead, EmbedderStatus& status) {
    return Describe3g(ShownModel<C3gQxA>(), Host().Registers(), registersRead, status);
}

Embedder3gQxPanel::Embedder3gQxPanel(PanelHost& host, int type, QWidget* page)
    : EmbedderPanel(host, type, page) {}

Embedder3gQxPanel::~Embedder3gQxPanel() = default;

void Embedder3gQxPanel::Init() {
    SetUpEmbedderForm(mUi, kAesControls<Ui_C3gQxUi>, &Ui_C3gQxUi::m3gQxDebugTab, kAesStatusShown);
}

bool Embedder3gQxPanel::DescribeStatus(bool registersRead, EmbedderStatus& status) {
    return Describe3g(ShownModel<C3gQx>(), Host().Registers(), registersRead, status);
}

Kv3gQxPanel::Kv3gQxPanel(PanelHost& host, int type, QWidget* page)
    : EmbedderPanel(host, type, page) {}

Kv3gQxPanel::~Kv3gQxPanel() = default;

void Kv3gQxPanel::Init() {
    SetUpEmbedderForm(mUi, kAesControls<Ui_CKv3gQxUi>, &Ui_CKv3gQxUi::mKv3gQxDebugTab,
                      kAesStatusShown);
}

bool Kv3gQxPanel::DescribeStatus(bool registersRead, EmbedderStatus& status) {
    return Describe3g(ShownModel<CKv3gQx>(), Host().Registers(), registersRead, status);
}
