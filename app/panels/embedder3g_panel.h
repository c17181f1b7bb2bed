// 3G embedder panels: the 3G-QXA, 3G-QX and KV-3G-QX forms wired to their models on the
// embedder panel pattern.
#pragma once

#include "embedder_panel.h"

#include <QByteArray>

#include <memory>

class CEmbedder3gAesBlock;
class Ui_C3gQxAUi;
class Ui_C3gQxUi;
class Ui_CKv3gQxUi;

class Embedder3gQxAPanel : public EmbedderPanel {
    Q_OBJECT
public:
    Embedder3gQxAPanel(PanelHost& host, int type, QWidget* page);
    ~Embedder3gQxAPanel() override;

    void Init() override;
    // The form, for tests; null before Init.
    const Ui_C3gQxAUi* Form() const { return mUi.get(); }

protected:
    bool DescribeStatus(bool registersRead, EmbedderStatus& status) override;

private:
    std::unique_ptr<Ui_C3gQxAUi> mUi;
};

// The 3G-QX and KV-3G-QX panels: one implementation on the form Ui, whose model and handler
// names follow the form ("S_3gQxSelectSrcCh56", "S_Kv3gQxSelectSrcCh56").
template <class Ui>
class Embedder3gAesPanel : public EmbedderPanel {
public:
    static constexpr int kSettingCount = 12;

    Embedder3gAesPanel(PanelHost& host, int type, QWidget* page);
    ~Embedder3gAesPanel() override;

    void Init() override;
    const Ui* Form() const { return mUi.get(); }

protected:
    bool DescribeStatus(bool registersRead, EmbedderStatus& status) override;

private:
    std::unique_ptr<Ui> mUi;
    // The control rows with this panel's handler names; the controls refer to them.
    QByteArray mHandlers[kSettingCount];
    ComboRow<Ui, CEmbedder3gAesBlock> mRows[kSettingCount];
};

extern template class Embedder3gAesPanel<Ui_C3gQxUi>;
extern template class Embedder3gAesPanel<Ui_CKv3gQxUi>;

class Embedder3gQxPanel : public Embedder3gAesPanel<Ui_C3gQxUi> {
public:
    using Embedder3gAesPanel::Embedder3gAesPanel;
};

class Kv3gQxPanel : public Embedder3gAesPanel<Ui_CKv3gQxUi> {
public:
    using Embedder3gAesPanel::Embedder3gAesPanel;
};
