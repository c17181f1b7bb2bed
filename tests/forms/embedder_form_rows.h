// Rows of the embedder forms' widget tables that the 3G and 12G embedder form tests share: the
// audio-tab grid, the Update, Info and Debug skeleton and the caption under the picture.
#pragma once

#include "form_check.h"

#include <QRect>
#include <QString>
#include <QStringList>

namespace embedder_form {

inline const QString kCaptionStyle = "font: bold; color: white;";
inline const QStringList kGroups = {"Group 1", "Group 2", "Group 3", "Group 4"};
inline const QStringList kGroupPairs = {"Groups 1/2", "Groups 3/4"};
inline const QStringList kOffOn = {"Off", "On"};
inline const QStringList kSrc = {"Auto", "On", "Off"};

// The audio group boxes' rows stand at y 23, 47, 71, 95 and 119: the first below the group's
// title and frame line, the others 24 pixels apart, the last clear of the frame's bottom.

// A label of an audio group box and its combo box on the same row.
inline void GridLabel(WidgetTable& t, const QString& box, int y, const QString& name,
                      const QString& text) {
    t.label(name, box, QRect(10, y, 110, 20), text, kAlignRight);
}
inline void GridCombo(WidgetTable& t, const QString& box, int y, const QString& name,
                      const QStringList& items) {
    t.combo(name, box, QRect(125, y, 120, 20), items);
}
inline void GridRow(WidgetTable& t, const QString& box, int y, const QString& label,
                    const QString& text, const QString& combo, const QStringList& items) {
    GridLabel(t, box, y, label, text);
    GridCombo(t, box, y, combo, items);
}
inline void Box(WidgetTable& t, const QString& page, const QString& name, int x,
                const QString& title) {
    t.add(name, "QGroupBox", page, QRect(x, 8, 317, 145), title, "");
}

// The analog embedders' "Audio-1" boxes (inputs and outputs) on the stem's page.
inline void AnalogAudio1Tab(WidgetTable& t, const QString& stem) {
    const QString page = "m" + stem + "Audio1Tab";
    const QString in = "mAnalogAudioInputsGroupBox";
    Box(t, page, in, 10, "Analog Audio Inputs");
    GridRow(t, in, 23, "mAudioEmbChLabel", "Embed to:", "mAudioEmbChComboBox", kGroups);
    GridRow(t, in, 47, "mAudioCh12EmbedLabel", "Ch 1/2 Embed:", "mAudioCh12EmbedComboBox", kOffOn);
    GridRow(t, in, 71, "mAudioCh34EmbedLabel", "Ch 3/4 Embed:", "mAudioCh34EmbedComboBox", kOffOn);
    const QString out = "mAnalogAudioOutputsGroupBox";
    Box(t, page, out, 338, "Analog Audio Outputs");
    GridRow(t, out, 23, "mAudioDisEmbChLabel", "Disembed from:", "mAudioDisEmbChComboBox", kGroups);
}

// The analog embedders' level box on the stem's "Audio-2" page.
inline void AnalogLevelBox(WidgetTable& t, const QString& stem) {
    const QString level = "mAnalogAudioLevelGroupBox";
    Box(t, "m" + stem + "Audio2Tab", level, 338, "Analog Audio Level");
    // The level label reaches 5 pixels further left, so that its text fits; its right edge
    // stays on the grid.
    t.label("mAudioLevelsLabel", level, QRect(5, 23, 115, 20), "Full Scale Digital:", kAlignRight);
    GridCombo(t, level, 23, "mAudioLevelsComboBox", {"+24dBu", "+18dBu", "+15dBu", "+12dBu"});
}

// The Update, Info and Debug pages of the embedder skeleton.
inline void SkeletonTabs(WidgetTable& t, const QString& stem, const QString& sampleName) {
    QList<WidgetSpec> rows =
        reordered(updateInfoRows("0.0", "0.0", sampleName, "Q6DIGITL", "12345-01", "00000001"),
                  {"mInfoSetNamePushButton", "mInfoSetTypePushButton", "mInfoSetAssemblyPushButton",
                   "mInfoSetSnPushButton", "mInfoRecallSnPushButton", "mInfoRecallTypePushButton",
                   "mInfoRecallAssemblyPushButton", "mInfoRecallNamePushButton"});
    for (WidgetSpec& row : rows) {
        row.parentName.replace("mVog3d", "m" + stem);
    }
    t.rows << rows;
    const QString debug = "m" + stem + "DebugTab";
    t.label("mFpgaVersionLabel", debug, QRect(4, 20, 111, 16), "FPGA Version:", kAlignRight);
    t.label("mFpgaVersionData", debug, QRect(120, 20, 37, 16), "0.0", kAlignLeft);
}

inline void Serial(WidgetTable& t, const QString& page, int y) {
    WidgetSpec& serial = t.add("mImageSerialNumberLabel", "QLabel", page, QRect(20, y, 671, 20),
                               "Version: 1.1  Sn: 00000001", "");
    serial.pointSize = 11;
    serial.alignment = kAlignCenter;
}

} // namespace embedder_form
