// The module type table: one row per type; adding a model's panel fills in its row.
#include "panel_registry.h"

#include "config_block_if.h"
#include "embedder12g.h"
#include "embedder12g_panel.h"
#include "embedder3g.h"
#include "embedder3g_panel.h"
#include "jv_t_sdi.h"
#include "jv_t_sdi_panel.h"
#include "kavelo.h"
#include "kavelo_panel.h"
#include "mird_rx_sdi.h"
#include "mird_rx_sdi_panel.h"
#include "pavor.h"
#include "pavor_panel.h"
#include "pyx12g.h"
#include "pyx12g_panel.h"
#include "pyx4k.h"
#include "pyx4k_panel.h"
#include "pyx_plus.h"
#include "pyx_plus_panel.h"
#include "q6_panel.h"
#include "q6analog.h"
#include "q6digital.h"
#include "quenna.h"
#include "quenna_panel.h"
#include "qum.h"
#include "qum_panel.h"
#include "sarn.h"
#include "sarn_panel.h"
#include "tovo.h"
#include "tovo_full.h"
#include "tovo_full_panel.h"
#include "tovo_panel.h"
#include "tyv_dp.h"
#include "tyv_dp_panel.h"
#include "tyv_dvi.h"
#include "tyv_dvi_panel.h"
#include "tyv_hdmi.h"
#include "tyv_hdmi_panel.h"
#include "tyv_sdi.h"
#include "tyv_sdi_panel.h"
#include "unknown_panel.h"
#include "vog.h"
#include "vog12g.h"
#include "vog12g_panel.h"
#include "vog3d.h"
#include "vog3d_panel.h"
#include "vog4k.h"
#include "vog4k_panel.h"
#include "vog4k_plus.h"
#include "vog4k_plus_panel.h"
#include "vog_panel.h"
#include "vog_plus.h"
#include "vog_plus_panel.h"
#include "wem.h"
#include "wem_panel.h"
#include "zun.h"
#include "zun_panel.h"

namespace {

using Form = Ui_MainWindowUi;

// Its signature matches PanelRow::create, so a row can hold MakePanel<VogPanel> as a plain
// function pointer. P must derive from Panel and take host, type and page in its constructor.
template <class P>
std::unique_ptr<Panel> MakePanel(PanelHost& host, int type, QWidget* page) {
    // The caller owns the panel and later destroys it through a Panel pointer, which requires a
    // virtual destructor in Panel; the page stays a plain pointer and is not owned through this
    // result.
    return std::make_unique<P>(host, type, page);
}

// The counterpart of MakePanel for PanelRow::createModel: M must be constructible from the engine
// and two zeros, the FPGA and the block the model stands for. Each call makes a new model.
template <class M>
SettingWriter::Owned MakeModel(CCmdEngine& engine) {
    // The pointer is handed to Own while it still has the concrete type M, because the row's
    // function pointer no longer tells which model class it makes.
    return SettingWriter::Own(std::make_unique<M>(engine, 0, 0));
}

// Row of a type whose panel is still to come: its page and its facts; it shows the generic
// panel meanwhile.
constexpr PanelRow Pending(int type, QWidget* Form::*page, int minutes, const char* manual) {
    // With both factories null, HasPanel() is false and there is no model to create, while the
    // page, minutes and manual are already in place. The values are positional, so they must
    // follow the field order of PanelRow. Giving such a type its panel means replacing the call in
    // the table by a full row.
    return PanelRow{type, page, nullptr, nullptr, minutes, manual};
}

// Row of a type that always shows the generic panel.
constexpr PanelRow AlwaysGeneric(int type) {
    // The page is null too, so code that takes the page from a row has to test it before applying
    // it to the form: using a null member pointer is undefined behaviour. The estimate is one
    // minute and there is no manual.
    return Pending(type, nullptr, 1, nullptr);
}

} // namespace

// Minutes: the confirmation's estimate of a firmware update. Manual: the file name pattern
// below "<resources>/documentation/QYR" (letter case as installed).
const PanelRow* PanelRegistry::Rows() {
    // A row's position is its key: the third row, kModuleWem2, is what Row(2) returns, whatever
    // its type field says, so a new row goes at the index equal to its type's value. The array
    // size catches one mistake at compile time, a row too many; a row too few leaves a zero-filled
    // one at the end, with type 0 and null pointers. Some types share a manual, such as the four
    // rows with the TYV-Series file and the three with the TOVO file, so a new file version has to
    // be entered in each of them.
    static const PanelRow kRows[kModuleTypeCount] = {
        {kModuleUnknown, &Form::mUnknownWidget, MakePanel<UnknownPanel>, nullptr, 1, nullptr},
        {kModuleVog3G, &Form::mVogWidget, MakePanel<VogPanel>, MakeModel<CVog>, 2,
         "%1_Vog-3G_Manual_v2.2r2.pdf"},
        {kModuleWem2, &Form::mWem2Widget, MakePanel<Wem2Panel>, MakeModel<CWem2>, 2,
         "%1_WEM2_Manual_v1.5r1.pdf"},
        {kModuleVog3D, &Form::mVog3dWidget, MakePanel<Vog3dPanel>, MakeModel<CVog3d>, 4,
         "%1_Vog-3D_Manual_v3.3r1.pdf"},
        {kModuleQum, &Form::mQUMWidget, MakePanel<QumPanel>, MakeModel<CQUM>, 4,
         "%1_QUM_Manual_v2.21.pdf"},
        {kModuleZun, &Form::mZunWidget, MakePanel<ZunPanel>, MakeModel<CZun>, 2,
         "%1_TYV_manual_v2.3r1.pdf"},
        {kModuleVog4k, &Form::mVog4kWidget, MakePanel<Vog4kPanel>, MakeModel<CVog4k>, 4,
         "%1_Vog-4K_Manual_v2.7r3.pdf"},
        {kModulePavor, &Form::mpavorWidget, MakePanel<PavorPanel>, MakeModel<Cpavor>, 4,
         "%1_PAVOR_Manual_v1.15r1.pdf"},
        {kModuleQ6Digital, &Form::mQ6DigitalWidget, MakePanel<Q6DigitalPanel>,
         MakeModel<CQ6Digital>, 2, "%1_Q6Digital_Manual_v2.3r3.pdf"},
        {kModuleQ6Analog, &Form::mQ6AnalogWidget, MakePanel<Q6AnalogPanel>, MakeModel<CQ6Analog>, 2,
         "%1_Q6Analog_Manual_v2.1r1.pdf"},
        {kModulePyxPlus, &Form::mPyxPlusWidget, MakePanel<PyxPlusPanel>, MakeModel<CPyxPlus>, 2,
         "%1_PYX-Plus_manual_v1.7.pdf"},
        {kModuleVogPlus, &Form::mVogPlusWidget, MakePanel<VogPlusPanel>, MakeModel<CVogPlus>, 2,
         "%1_Vog-Plus_Manual_v1.3r2.pdf"},
        {kModuleKavelo, &Form::mKaveloWidget, MakePanel<KaveloPanel>, MakeModel<CKavelo>, 4,
         "%1_Kavelo_Manual_v2.7.pdf"},
        {kModule3gQxA, &Form::m3gQxAWidget, MakePanel<Embedder3gQxAPanel>, MakeModel<C3gQxA>, 2,
         "%1_3G-QXA_manual_v1.1r2.pdf"},
        {kModuleTyvDp, &Form::mTyvDpWidget, MakePanel<TyvDpPanel>, MakeModel<CTyvDp>, 5,
         "%1_TYV-Series_Manual_v1.7.pdf"},
        {kModule3gQx, &Form::m3gQxWidget, MakePanel<Embedder3gQxPanel>, MakeModel<C3gQx>, 2,
         "%1_3G-QX_manual_v1.2r4.pdf"},
        {kModulePyx4k, &Form::mPyx4kWidget, MakePanel<Pyx4kPanel>, MakeModel<CPyx4k>, 5,
         "%1_PYX-4K_Manual_v1.14.pdf"},
        {kModuleQuenna, &Form::mQuennaWidget, MakePanel<QuennaPanel>, MakeModel<CQuenna>, 3,
         "%1_QUENNA_Manual_v1.1r2.pdf"},
        {kModuleTyvDvi, &Form::mTyvDviWidget, MakePanel<TyvDviPanel>, MakeModel<CTyvDvi>, 2,
         "%1_TYV-Series_Manual_v1.7.pdf"},
        {kModuleTyvHdmi, &Form::mTyvHdmiWidget, MakePanel<TyvHdmiPanel>, MakeModel<CTyvHdmi>, 2,
         "%1_TYV-Series_Manual_v1.7.pdf"},
        {kModuleJvRSdi, &Form::mJvRSdiWidget, MakePanel<JvRSdiPanel>, MakeModel<CJvRSdi>, 2,
         "%1_JV-TxRx-SDI_manual_v1.0r4.pdf"},
        {kModuleJvTSdi, &Form::mJvTSdiWidget, MakePanel<JvTSdiPanel>, MakeModel<CJvTSdi>, 2,
         "%1_JV-TxRx-SDI_manual_v1.0r4.pdf"},
        {kModuleWem3, &Form::mWem3Widget, MakePanel<Wem3Panel>, MakeModel<CWem3>, 2,
         "%1_WEM3_Manual_v1.3.pdf"},
        {kModuleVog4kPlus, &Form::mVog4kPlusWidget, MakePanel<Vog4kPlusPanel>,
         MakeModel<CVog4kPlus>, 4, "%1_Vog-4K-Plus_Manual_v1.9r1.pdf"},
        {kModuleKv3gQx, &Form::mKv3gQxWidget, MakePanel<Kv3gQxPanel>, MakeModel<CKv3gQx>, 2,
         "%1_KV-3G-QX_manual_v1.0.pdf"},
        {kModuleVogFiber, &Form::mVogFiberWidget, MakePanel<VogFiberPanel>, MakeModel<CVogFiber>, 2,
         "%1_Vog-Fiber_Manual_v2.0r3.pdf"},
        {kModulePyxFiber, &Form::mPyxFiberWidget, MakePanel<PyxFiberPanel>, MakeModel<CPyxFiber>, 2,
         "%1_PYX-Fiber_manual_v1.0r1.pdf"},
        AlwaysGeneric(kModuleDidariva),
        AlwaysGeneric(kModuleDozudaz),
        {kModuleTyvSdi, &Form::mTyvSdiWidget, MakePanel<TyvSdiPanel>, MakeModel<CTyvSdi>, 2,
         "%1_TYV-Series_Manual_v1.7.pdf"},
        {kModuleMirdRxSdi, &Form::mMirdRxSdiWidget, MakePanel<MirdRxSdiPanel>,
         MakeModel<CMirdRxSdi>, 8, "%1_MirdRX_Manual_v1.1r1.pdf"},
        {kModuleTovo, &Form::mTOVOWidget, MakePanel<TovoPanel>, MakeModel<CTOVO>, 7,
         "%1_TOVO_Manual_v1.10.pdf"},
        {kModuleVog12G, &Form::mVog12GWidget, MakePanel<Vog12GPanel>, MakeModel<CVog12G>, 7,
         "%1_Vog-12G_Manual_v1.6.pdf"},
        {kModulePyx12G, &Form::mPyx12GWidget, MakePanel<Pyx12GPanel>, MakeModel<CPyx12G>, 7,
         "%1_PYX-12G_Manual_v1.5.pdf"},
        AlwaysGeneric(kModuleKv3gQxA),
        AlwaysGeneric(kModuleVoPyx12G),
        AlwaysGeneric(kModulePyx12GT2),
        {kModuleDovrin, &Form::mDovrinWidget, MakePanel<DovrinPanel>, MakeModel<CDovrin>, 2,
         "%1_Dovrin_Manual_v1.4.pdf"},
        {kModule12gQxA, &Form::m12gQxAWidget, MakePanel<Embedder12gQxAPanel>, MakeModel<C12gQxA>, 7,
         "%1_12G-QXA_Manual_v1.0.pdf"},
        {kModuleTovoFull, &Form::mTOVOFullWidget, MakePanel<TovoFullPanel>, MakeModel<CTOVOFull>, 7,
         "%1_TOVO_Manual_v1.10.pdf"},
        {kModuleSarn, &Form::mSARNWidget, MakePanel<SarnPanel>, MakeModel<CSARN>, 7,
         "%1_TOVO_Manual_v1.10.pdf"},
        {kModule12gQx, &Form::m12gQxWidget, MakePanel<Embedder12gQxPanel>, MakeModel<C12gQx>, 7,
         "%1_12G-QX_Manual_v1.0.pdf"},
    };
    // The table is a local static, built once and kept until the program ends, so the pointer and
    // references to its rows may be held. The pointer carries no length; RowCount gives the bound.
    return kRows;
}

// The bound for walking Rows(): valid indexes run from 0 to one below it. It counts the generic
// row and those without a panel of their own as well.
int PanelRegistry::RowCount() {
    return kModuleTypeCount;
}

// Gives a usable row for whatever int it gets, so callers need no range check of their own, but
// they still have to handle null fields in the row.
const PanelRow& PanelRegistry::Row(int type) {
    // One comparison covers both ends, since a negative int turns into a very large unsigned
    // value: with 42 types, -1 becomes 4294967295 and is refused like 42, while 41 passes.
    if (static_cast<unsigned>(type) >= static_cast<unsigned>(kModuleTypeCount)) {
        // The row returned here carries the generic type in its type field, not the value asked
        // for; a caller that needs that value must keep it.
        return Generic();
    }
    // A direct index without a search, which is why the table has to stay in type order.
    return Rows()[type];
}

// Returns the same object as Row(kModuleUnknown), not a copy, so the two can be compared by
// address. Its row has a page and a panel but no model factory and no manual.
const PanelRow& PanelRegistry::Generic() {
    return Rows()[kModuleUnknown];
}
