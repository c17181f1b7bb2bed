// 3G embedder panels: the 3G-QXA, 3G-QX and KV-3G-QX forms wired to their models on the
// embedder panel pattern.
#pragma once

#include "embedder_panel.h"

#include <memory>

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

class Embedder3gQxPanel : public EmbedderPanel {
    Q_OBJECT
public:
    Embedder3gQxPanel(PanelHost& host, int type, QWidget* page);
    ~Embedder3gQxPanel() override;

    void Init() override;
    const Ui_C3gQxUi* Form() const { return mUi.get(); }

protected:
    bool DescribeStatus(bool registersRead, EmbedderStatus& status) override;

private:
    std::unique_ptr<Ui_C3gQxUi> mUi;
};

class Kv3gQxPanel : public EmbedderPanel {
    Q_OBJECT
public:
    Kv3gQxPanel(PanelHost& host, int type, QWidget* page);
    ~Kv3gQxPanel() override;

    void Init() override;
    const Ui_CKv3gQxUi* Form() const { return mUi.get(); }

protected:
    bool DescribeStatus(bool registersRead, EmbedderStatus& status) override;

private:
    std::unique_ptr<Ui_CKv3gQxUi> mUi;
};
