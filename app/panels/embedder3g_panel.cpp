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

// What the AES panels take from their form: the model, the handler names' prefix and the
// Debug page.
template <class Form>
struct AesForm;
template <>
struct AesForm<Ui_C3gQxUi> {
    using Model = C3gQx;
    static constexpr const char* kPrefix = "S_3gQx";
    static constexpr QWidget* Ui_C3gQxUi::*kDebugTab = &Ui_C3gQxUi::m3gQxDebugTab;
};
template <>
struct AesForm<Ui_CKv3gQxUi> {
    using Model = CKv3gQx;
    static constexpr const char* kPrefix = "S_Kv3gQx";
    static constexpr QWidget* Ui_CKv3gQxUi::*kDebugTab = &Ui_CKv3gQxUi::mKv3gQxDebugTab;
};

// The AES panels' controls, on either form, in the order of the wiring; a row's handler is
// the name after the panel's prefix ("S_3gQx" + "SelectSrcCh56").
template <class U>
const ComboRow<U, Aes> kAesControls[] = {
    {"SelectDisEmbChannels", &U::mAudioDisEmbChComboBox, nullptr,
     GroupPairIndex<&Aes::GetDisEmbChannels>, SetGroupPair<&Aes::SetDisEmbChannels>},
    {"SelectEmbChannels", &U::mAudioEmbChComboBox, nullptr, GroupPairIndex<&Aes::GetEmbChannels>,
     SetGroupPair<&Aes::SetEmbChannels>},
    {"SelectCh12Embed", &U::mAudioCh12EmbedComboBox, nullptr, ModelGet<&Aes::GetCh12Embed>,
     ModelSet<&Aes::SetCh12Embed>},
    {"SelectCh34Embed", &U::mAudioCh34EmbedComboBox, nullptr, ModelGet<&Aes::GetCh34Embed>,
     ModelSet<&Aes::SetCh34Embed>},
    {"SelectCh56Embed", &U::mAudioCh56EmbedComboBox, nullptr, ModelGet<&Aes::GetCh56Embed>,
     ModelSet<&Aes::SetCh56Embed>},
    {"SelectCh78Embed", &U::mAudioCh78EmbedComboBox, nullptr, ModelGet<&Aes::GetCh78Embed>,
     ModelSet<&Aes::SetCh78Embed>},
    {"SelectLinkAB", &U::mAudioLinkABComboBox, nullptr, ModelGet<&Aes::GetLinkAB>,
     ModelSet<&Aes::SetLinkAB>},
    {"SelectIncomingEmbedded", &U::mAudioInEmbeddedComboBox, nullptr,
     ModelGet<&Aes::GetIncomingEmbedded>, ModelSet<&Aes::SetIncomingEmbedded>},
    {"SelectSrcCh12", &U::mAudioSrcCh12ComboBox, nullptr, ModelGet<&Aes::GetSrcCh12>,
     ModelSet<&Aes::SetSrcCh12>},
    {"SelectSrcCh34", &U::mAudioSrcCh34ComboBox, nullptr, ModelGet<&Aes::GetSrcCh34>,
     ModelSet<&Aes::SetSrcCh34>},
    {"SelectSrcCh56", &U::mAudioSrcCh56ComboBox, nullptr, ModelGet<&Aes::GetSrcCh56>,
     ModelSet<&Aes::SetSrcCh56>},
    {"SelectSrcCh78", &U::mAudioSrcCh78ComboBox, nullptr, ModelGet<&Aes::GetSrcCh78>,
     ModelSet<&Aes::SetSrcCh78>},
};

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
    const C3gQxA* model = ShownModel<C3gQxA>();
    return DescribeModel(model, registersRead, status, [model](const Embedder3gRegisters* r) {
        return DescribeEmbedder3gStatus(r, ShownSettings(*model));
    });
}

template <class Ui>
Embedder3gAesPanel<Ui>::Embedder3gAesPanel(PanelHost& host, int type, QWidget* page)
    : EmbedderPanel(host, type, page) {}

template <class Ui>
Embedder3gAesPanel<Ui>::~Embedder3gAesPanel() = default;

template <class Ui>
void Embedder3gAesPanel<Ui>::Init() {
    for (int i = 0; i < kSettingCount; ++i) {
        mRows[i] = kAesControls<Ui>[i];
        mHandlers[i] = QByteArray(AesForm<Ui>::kPrefix) + mRows[i].handler;
        mRows[i].handler = mHandlers[i].constData();
    }
    SetUpEmbedderForm(mUi, mRows, AesForm<Ui>::kDebugTab, kAesStatusShown);
}

template <class Ui>
bool Embedder3gAesPanel<Ui>::DescribeStatus(bool registersRead, EmbedderStatus& status) {
    const auto* model = ShownModel<typename AesForm<Ui>::Model>();
    return DescribeModel(model, registersRead, status, [model](const Embedder3gRegisters* r) {
        return DescribeEmbedder3gStatus(r, ShownSettings(*model));
    });
}

template class Embedder3gAesPanel<Ui_C3gQxUi>;
template class Embedder3gAesPanel<Ui_CKv3gQxUi>;
