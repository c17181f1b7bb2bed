// HDMI and HDBaseT to SDI panels (PYX-PLUS, PYX-FIBR, JV-R-SDI): one implementation, driven by
// each model's row of differences, on each model's form.
#pragma once

#include "form_setup.h"
#include "panel.h"
#include "pyx_plus_status.h"
#include "setting_road.h"

#include <QByteArray>

#include <memory>
#include <vector>

class CPyxFamily;
class QLabel;
class QRadioButton;
class Ui_JvRSdiUi;
class Ui_PyxFiberUi;
class Ui_PyxPlusUi;

// The widgets the panel drives, taken from a model's form, where some carry the input's name.
struct PyxWidgets {
    QYRComboBox* mPtoPsFComboBox = nullptr;
    QYRComboBox* mSmpteRangeComboBox = nullptr;
    QYRComboBox* m3GModeComboBox = nullptr;
    QYRComboBox* mAudioInputSelectComboBox = nullptr;
    QYRComboBox* mAudioAnalogOutMapComboBox = nullptr; // none on the JV-R-SDI
    QYRComboBox* mAudioChannelSelectionComboBox = nullptr;
    QRadioButton* convertRate = nullptr; // "Convert Rate"
    QRadioButton* passThrough = nullptr; // "Pass Through"
    QLabel* inputProtocol = nullptr;
    QLabel* inputFormat = nullptr;
    QLabel* inputColorSpace = nullptr;
    QLabel* mImageSdiOutFormatLabel = nullptr;
    QLabel* mImageSdiOutColorSpaceLabel = nullptr;
    QLabel* m3GModeStatusLabel = nullptr;
    QLabel* mImageLed1IconLabel = nullptr;
    QLabel* mFpgaVersionData = nullptr;
    QLabel* vic = nullptr;
    QWidget* debugTab = nullptr;
};

// What one panel of the family does differently from the others.
struct PyxPanelRow {
    PyxModel model;
    const char* stem;       // of its handler names: "PyxPlus" gives "PyxPlusSelectAudio"
    const char* conversion; // its radio pair's handler, after the stem
};

class PyxFamilyPanel : public Panel {
    Q_OBJECT
public:
    ~PyxFamilyPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    StatusReads StatusPlan() override;
    void SetEnableState(bool enable, bool showStatus) override;

    SettingControls& Controls() { return mControls; }
    // The radio pair's handler: only the button that became checked acts.
    void AudioConversion(bool checked);
    // The handler's name, such as "PyxPlusHdmiAudioConversion".
    QString AudioConversionHandler() const;
    // Index of the Debug tab; -1 once removed (outside developer mode).
    int DebugTabIndex() const { return mDebugTabIndex; }

protected:
    PyxFamilyPanel(PanelHost& host, int type, QWidget* page, const PyxPanelRow& row);
    // Builds the model's form on the page; its widgets in the panel's roles.
    virtual PyxWidgets SetUpForm(SharedTabs& tabs) = 0;

private:
    void UpdateDebugTab(const PyxStatus& s);

    const PyxPanelRow& mRow;
    PyxWidgets mW;
    SettingControls mControls{*this};
    std::vector<ComboRow<PyxWidgets, CPyxFamily>> mRows;
    std::vector<QByteArray> mHandlers;
    std::vector<QWidget*> mEnableOrder;
    int mDebugTabIndex = -1;
};

class PyxPlusPanel : public PyxFamilyPanel {
    Q_OBJECT
public:
    PyxPlusPanel(PanelHost& host, int type, QWidget* page);
    ~PyxPlusPanel() override;
    // The form, for tests; null before Init.
    const Ui_PyxPlusUi* Form() const { return mUi.get(); }

private:
    PyxWidgets SetUpForm(SharedTabs& tabs) override;
    std::unique_ptr<Ui_PyxPlusUi> mUi;
};

class PyxFiberPanel : public PyxFamilyPanel {
    Q_OBJECT
public:
    PyxFiberPanel(PanelHost& host, int type, QWidget* page);
    ~PyxFiberPanel() override;
    const Ui_PyxFiberUi* Form() const { return mUi.get(); }

private:
    PyxWidgets SetUpForm(SharedTabs& tabs) override;
    std::unique_ptr<Ui_PyxFiberUi> mUi;
};

class JvRSdiPanel : public PyxFamilyPanel {
    Q_OBJECT
public:
    JvRSdiPanel(PanelHost& host, int type, QWidget* page);
    ~JvRSdiPanel() override;
    const Ui_JvRSdiUi* Form() const { return mUi.get(); }

private:
    PyxWidgets SetUpForm(SharedTabs& tabs) override;
    std::unique_ptr<Ui_JvRSdiUi> mUi;
};
