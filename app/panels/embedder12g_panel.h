// 12G embedder panels: the 12G-QXA and 12G-QX forms wired to their models on the embedder panel
// pattern, with the FPGA-alive gate of their models and the status of their two inputs.
#pragma once

#include "embedder_panel.h"
#include "fpga_gate_panel.h"

#include <memory>

class Ui_C12gQxAUi;
class Ui_C12gQxUi;

// One implementation on the form Ui, whose model, control rows and handler names follow the
// form ("S_12gQxASelectInput", "S_12gQxSelectInput").
template <class Ui>
class Embedder12gPanel : public EmbedderPanel {
public:
    Embedder12gPanel(PanelHost& host, int type, QWidget* page);
    ~Embedder12gPanel() override;

    void Init() override;
    // Lifts the FPGA check's suspension once no chain owns the link, then the pattern's refresh.
    void Update() override;
    // Registers 0 to 63 while the FPGA is up; otherwise the image stays as it was.
    // On the link: the probe a read carries while the gate waits for the FPGA, then the
    // registers.
    StatusReads StatusPlan() override;
    bool RegistersRead(const StatusRead& read) override;
    void Terminate() override;
    void UpdateChainStarted() override;

    // The form, for tests; null before Init.
    const Ui* Form() const { return mUi.get(); }

protected:
    bool DescribeStatus(bool registersRead, EmbedderStatus& status) override;

private:
    std::unique_ptr<Ui> mUi;
    // The last read of this connection's registers succeeded: the image holds them.
    bool mRegistersHeld = false;
};

extern template class Embedder12gPanel<Ui_C12gQxAUi>;
extern template class Embedder12gPanel<Ui_C12gQxUi>;

class Embedder12gQxAPanel : public Embedder12gPanel<Ui_C12gQxAUi> {
public:
    using Embedder12gPanel::Embedder12gPanel;
};

class Embedder12gQxPanel : public Embedder12gPanel<Ui_C12gQxUi> {
public:
    using Embedder12gPanel::Embedder12gPanel;
};
