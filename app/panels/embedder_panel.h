// The embedder panels' one pattern: the form skeleton's set-up, the refresh, the enable state,
// the status refresh with the DIP-switch lock-out, the status registers it reads and the Debug
// tab. Each embedder panel gives its form, its control rows and the status of its model.
#pragma once

#include "embedder_status.h"
#include "form_setup.h"
#include "panel.h"
#include "setting_road.h"
#include "shared_tabs.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

class QLabel;

class EmbedderPanel : public Panel {
    Q_OBJECT
public:
    EmbedderPanel(PanelHost& host, int type, QWidget* page);
    ~EmbedderPanel() override;

    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 63, in two reads of 32; false when either failed.
    StatusReads StatusPlan() override;
    void SetEnableState(bool enable, bool showStatus) override;

    // The Debug page's index in the tab widget; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }
    SettingControls& Controls() { return mControls; }

protected:
    // The form skeleton's set-up, once the form is built on Page() and its control rows are
    // added: the shared tabs wired and the shared tab index opened, the Debug page removed
    // outside developer mode, the status labels found by their names. statusShown names the
    // labels the enable state shows and hides, the first one tested.
    void InitEmbedderForm(const SharedTabs& tabs, QWidget* debugTab,
                          std::initializer_list<const char*> statusShown);
    // The whole set-up of an embedder panel's Init: the form built on Page(), its control rows
    // added, then InitEmbedderForm with its shared tabs and its Debug page.
    template <class Form, class Row, std::size_t N>
    void SetUpEmbedderForm(std::unique_ptr<Form>& ui, const Row (&rows)[N],
                           QWidget* Form::*debugTab,
                           std::initializer_list<const char*> statusShown) {
        ui = std::make_unique<Form>();
        SetUpForm(*ui, Page());
        mControls.Add(*ui, rows);
        InitEmbedderForm(SharedTabsOf(*ui), (*ui).*debugTab, statusShown);
    }
    // The shown model's status; registersRead false after a failed read, when nothing is
    // decoded. False when the panel shows no model of its type.
    virtual bool DescribeStatus(bool registersRead, EmbedderStatus& status) = 0;
    // DescribeStatus for a model (null: no model of the panel's type shown): after a good read
    // the model decodes the register image; then describe(the decoding, or null after a failed
    // read) gives the status, with the FPGA version of the image.
    template <class Model, class Describe>
    bool DescribeModel(const Model* model, bool registersRead, EmbedderStatus& status,
                       Describe describe) {
        if (model == nullptr)
            return false;
        if (!registersRead) {
            status = describe(nullptr);
            return true;
        }
        const RegisterImage& image = Host().Registers();
        const auto decoded = model->ParseHardwareStatusRegisters(image);
        status = describe(&decoded);
        status.fpgaVersion = EmbedderFpgaVersion(image);
        return true;
    }

    SettingControls mControls{*this};

private:
    void ShowStatus(const EmbedderStatus& status);

    int mDebugTabIndex = -1;
    std::vector<QLabel*> mStatusShown;
    // The form's status labels; a form without one has a null entry.
    std::vector<QLabel*> mColoured;
    std::vector<QLabel*> mPlain;
    std::vector<QLabel*> mPictures;
    QLabel* mAesInImage = nullptr;
    QLabel* mHancNotice = nullptr;
    QLabel* mFpgaVersion = nullptr;
};
