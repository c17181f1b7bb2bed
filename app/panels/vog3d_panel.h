// VOG-3D panel: its form wired to the model CVog3d, the status registers shown in its labels,
// orientation icons and lamp, and the developer Debug tab with its command-log dumps.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <QRect>
#include <QString>

#include <memory>

class Ui_Vog3dUi;

class Vog3dPanel : public Panel {
    Q_OBJECT
public:
    Vog3dPanel(PanelHost& host, int type, QWidget* page);
    ~Vog3dPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void SetEnableState(bool enable, bool showStatus) override;

    void UpdateDebugTabVog3d(const QString& fpgaVersion);
    // The engine's command log into "vog3ddebug.html" and "vog3ddebug.txt" (developer mode).
    void Vog3dDebugDumpHtml();
    void Vog3dDebugDumpTxt();

    // The form, for tests; null before Init.
    const Ui_Vog3dUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mVog3dDebugTabIndex; }
    // The Designer geometry of the first HDMI and SDI output icons.
    const QRect& HdmiOutIconReference() const { return mVog3dHdmiOutIconGeometry; }
    const QRect& SdiOutIconReference() const { return mVog3dSdiOutIconGeometry; }

private:
    std::unique_ptr<Ui_Vog3dUi> mUi;
    SettingControls mControls{*this};
    int mVog3dDebugTabIndex = -1;
    // Designer geometry of the first HDMI and SDI output icons: the reference of their layout.
    QRect mVog3dHdmiOutIconGeometry;
    QRect mVog3dSdiOutIconGeometry;
};
