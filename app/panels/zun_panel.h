// ZUN panel: the region-of-interest scan converter's form wired to the model CZun on the region
// panel core: its one constraint menu, the audio input, and the status registers shown over its
// picture. Its own handlers keep the ZUN's names; the region ones are the core's.
#pragma once

#include "roi_panel.h"

#include <QStringList>

class CZun;
class Ui_ZunUi;

class ZunPanel : public RoiPanel<Ui_ZunUi, CZun> {
    Q_OBJECT
public:
    ZunPanel(PanelHost& host, int type, QWidget* page);
    ~ZunPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void Terminate() override;
    void SetEnableState(bool enable, bool showStatus) override;
    // "ZUN": the catalogue names its type "TYV", which is another family's name to the user.
    QString ModelName() const override { return QStringLiteral("ZUN"); }

    // The constraint menu: the user's choice, and the slot the core calls.
    void ZunSelectRoiConstraints(int index, bool fromUser);
    void ZunSelectRoiConstraintSlot(int index);
    // The audio input's choice.
    void ZunSelectAudio(int index);
    // The output's horizontal delay, held to the output format's limit.
    void ZunSelectOutHDelay(int v) { SelectOutHDelay(v); }

protected:
    void SelectConstraintSlot(int index) override { ZunSelectRoiConstraintSlot(index); }
    void ApplyConstraint(int index, bool fromUser) override;
    void ApplyModelConstraint(const CZun& m) override;
    const char* EditName(int key) const override;

private:
    // The audio input's edit.
    static constexpr int kEditAudioInput = kEditOwn;

    void UpdateZunAudioTab();

    QStringList mZunRoiTooltips;
    int mZunFirstUpdateDone = 0;
    int mZunInvalidIoRetries = 2;
};
