// The settings the region converters' forms (ZUN, TYV-DP, TYV-DVI, TYV-HDMI, TYV-SDI) give their
// controls: region and delay spin boxes, sliders, filter check boxes, matrix fields, lists. Each
// form's test adds the rows its form states, with that form's values.
#pragma once

#include "form_check.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// The menu the region forms' selection lists hold until the panel fills them.
inline const QStringList kRegionSelectionPlaceholders = {"Fixed Aspect - SDI Out", "Free Form",
                                                         "Fixed Size", "Auto"};
/// The fit list's items until the panel fills it.
inline const QStringList kRegionFitPlaceholders = {"Fixed Aspect - Matte", "Full Screen",
                                                   "None - Matte/Clip", "Auto"};
/// The output formats the region forms list until the panel fills the menu.
inline const QStringList kRegionFormatPlaceholders = {
    "1080p59.94",  "525i29.97",  "625i25",   "720p50",      "720p59.94", "720p60",
    "1080i25",     "1080i29.97", "1080i30",  "1080sf23.98", "1080sf24",  "1080sf30",
    "1080p23.98",  "1080p24",    "1080p25",  "1080p29.97",  "1080p30",   "1080p50b",
    "1080p59.94b", "1080p60b",   "1080p50a", "1080p60a"};

/// The hint under a region view: no keyboard focus, centred at the top.
inline void addViewHint(WidgetTable& t, const QString& name) {
    WidgetSpec& s = t.stated(name, "QLabel");
    s.alignment = Qt::AlignHCenter | Qt::AlignTop;
    s.properties = {{"focusPolicy", int(Qt::NoFocus)}};
}

/// The X, Y, W and H spin boxes of the input (side "In") or output ("Out") region: right-aligned,
/// without keyboard tracking, 0 to 9999 for the place and to 1920 x 1200 for the size, starting
/// at 0, 0 and 720 x 480; and the hint under the region's view.
inline void addRegionSpinners(WidgetTable& t, const QString& side) {
    addViewHint(t, "m" + side + "ScreeProxyInfo");
    const struct {
        const char* field;
        int maximum;
        int value;
    } fields[] = {
        {"XOffset", 9999, 0}, {"YOffset", 9999, 0}, {"Width", 1920, 720}, {"Height", 1200, 480}};
    for (const auto& f : fields) {
        WidgetSpec& s = t.stated("m" + side + f.field + "Spinner", "QSpinBox");
        s.alignment = kAlignRight;
        s.properties = spinProperties(0, f.maximum, 1, f.value);
        s.properties["keyboardTracking"] = false;
    }
}

/// The H-Delay and V-Delay spin boxes, without keyboard tracking, 0 to 4095 pixels and lines,
/// with their steps and start value.
inline void addDelaySpinners(WidgetTable& t, int hStep, int vStep, int value) {
    WidgetSpec& h = t.stated("mOutHDelaySpinner", "QSpinBox");
    h.properties = spinProperties(0, 4095, hStep, value);
    h.properties["keyboardTracking"] = false;
    h.properties["suffix"] = " pixels";
    WidgetSpec& v = t.stated("mOutVDelaySpinner", "QSpinBox");
    v.properties = spinProperties(0, 4095, vStep, value);
    v.properties["keyboardTracking"] = false;
    v.properties["suffix"] = " lines";
}

/// The H-Delay and V-Delay sliders: 0 to 80 in single steps, with their page steps and tick
/// intervals.
inline void addDelaySliders(WidgetTable& t, int hPageStep, int hTicks, int vPageStep, int vTicks) {
    t.stated("mOutHDelaySlider", "QSlider").properties =
        sliderProperties(0, 80, 1, hPageStep, hTicks);
    t.stated("mOutVDelaySlider", "QSlider").properties =
        sliderProperties(0, 80, 1, vPageStep, vTicks);
}

/// A filter or mute check box reading "On", built ticked (1) or clear (0).
inline void addOnBox(WidgetTable& t, const QString& name, int checked) {
    addTick(t, name, "QCheckBox", "On", checked);
}

/// The TYV forms' output filters: raster edge, flicker, region edge and frame delay ticked,
/// the flips clear.
inline void addOutputFilterBoxes(WidgetTable& t) {
    for (const char* on : {"mSharpBlankingCheckBox", "mFlickerFilteringCheckBox",
                           "mRoiEdgeCheckBox", "mFrameDelayCheckBox"})
        addOnBox(t, on, 1);
    for (const char* off : {"mHorizontalFlipCheckBox", "mVerticalFlipCheckBox"})
        addOnBox(t, off, 0);
}

/// The "Convert Rate" and "Pass Through" pair, the first chosen.
inline void addConversionRadios(WidgetTable& t) {
    addTick(t, "mAudioHDMIConvRadio1", "QRadioButton", "Convert Rate", 1);
    addTick(t, "mAudioHDMIConvRadio2", "QRadioButton", "Pass Through", 0);
}

/// The mute delay on the loss of input: a slider and a spin box of 0 to 15 seconds, the spin
/// box keeping keyboard tracking.
inline void addMuteDelay(WidgetTable& t) {
    t.stated("mAudioMuteDelaySlider", "QSlider").properties = sliderProperties(0, 15, 1, 1, 1);
    WidgetSpec& spin = t.stated("mAudioMuteDelaySpinBox", "QSpinBox");
    spin.properties = spinProperties(0, 15, 1, 0);
    spin.properties["keyboardTracking"] = true;
}

/// The monitor matrix cell's X, Y, W and H fields: "0", disabled, read-only, right-aligned; and
/// the three lists the panel fills, empty.
inline void addMatrixFields(WidgetTable& t) {
    for (const char* field : {"X", "Y", "W", "H"}) {
        WidgetSpec& s = t.stated(QString("mMonitorMatrix%1LineEdit").arg(field), "QLineEdit");
        s.text = "0";
        s.enabled = false;
        s.readOnly = 1;
        s.alignment = kAlignRight;
    }
    for (const char* list : {"mRowsComboBox", "mColumnsComboBox", "mBezelComboBox"})
        t.stated(list, "QYRComboBox").items = QStringList();
}

/// The output tab's lists and button: the fit list with its placeholders, wheel focus and at
/// most 7 items shown; the formats listed until the panel fills the menu; the "Matte..."
/// button, not flat, its colour swatch 16 x 16.
inline void addOutputLists(WidgetTable& t, const QStringList& formats) {
    WidgetSpec& fit = t.stated("mOutFitComboBox", "QYRComboBox");
    fit.items = kRegionFitPlaceholders;
    fit.properties = {{"maxVisibleItems", 7}, {"focusPolicy", int(Qt::WheelFocus)}};
    addItems(t, "mOutVideoFormatComboBox", formats);
    WidgetSpec& matte = t.stated("mOutColorButton", "QPushButton");
    matte.text = "Matte...";
    matte.properties = {{"flat", false}, {"iconSize", QSize(16, 16)}};
}
