// What the status tests of the single-SDI-input converters (VOG-PLUS, VOG-FIBR, JV-T-SDI)
// share: the fields every one of them shows, decoding registers against a model holding given
// settings, and the table of every register code, the codes they show alike plus each model's
// own rows.
#pragma once

#include "status_check.h"
#include "vog_plus_line_status.h"

#include <QtTest>

#include <initializer_list>
#include <utility>

// The labels every status of the line has, by name, added to the model's own.
template <class S>
StatusFields<S> SingleSdiLabels(StatusFields<S> own) {
    using L = VogPlusLineStatus;
    const std::pair<const char*, StatusText L::*> shared[] = {
        {"inputColorSpace", &L::inputColorSpace},
        {"inputBitDepth", &L::inputBitDepth},
        {"input3gbMode", &L::input3gbMode},
        {"inputVideoFormat", &L::inputVideoFormat},
        {"outputColorSpace", &L::outputColorSpace},
        {"outputBitDepth", &L::outputBitDepth},
        {"outputColorRange", &L::outputColorRange},
        {"output2kCenterCut", &L::output2kCenterCut},
        {"outputAudioChannels", &L::outputAudioChannels},
        {"imageSdiIn1Format", &L::imageSdiIn1Format},
        {"imageConnect", &L::imageConnect},
    };
    for (const auto& [name, field] : shared)
        own.insert(name, [field = field](const S& s) { return s.*field; });
    return own;
}

// The uncoloured texts every status of the line has (the dither caption and the lamp), added
// to the model's own.
template <class S>
StatusFields<S, QString> SingleSdiTexts(StatusFields<S, QString> own) {
    own.insert("imageDither", [](const S& s) { return s.imageDither; });
    own.insert("ledIcon", [](const S& s) { return s.ledIcon; });
    return own;
}

// Decodes the registers ("17=0E 35=64": decimal register, hex value) with decode(image, model)
// against a Model holding settings.
template <class Model, class Decode>
auto DecodeWithSettings(Decode decode, const QString& registers, const Values& settings) {
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    Apply(model, settings);
    return decode(ImageOf(registers), model);
}

// One code of the register tables: a field, its registers and the text it shows.
struct CodeCase {
    const char* label;
    const char* registers;
    const char* text;
};

// The code table: the input and output codes both show, the model's own rows, then the crop,
// audio and connection codes. Each row is named after its field and registers.
inline void AddSingleSdiCodeTable(std::initializer_list<CodeCase> own) {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("registers");
    QTest::addColumn<QString>("text");
    const auto row = [](const QString& label, const QString& registers, const QString& text) {
        QTest::newRow(qPrintable(label + " " + registers)) << label << registers << text;
    };
    AddSingleSdiCodeRows(row);
    for (const CodeCase& c : own)
        row(c.label, c.registers, c.text);
    AddSingleSdiOutputCodeRows(row);
}

// The row's field, decoded from its registers with the settings given, shows the row's text,
// whatever its colour.
template <class Status, class Decode>
void VerifyCodeRow(const StatusFields<Status>& labels, Decode decode, const Values& settings) {
    QFETCH(QString, label);
    QFETCH(QString, registers);
    QFETCH(QString, text);
    QVERIFY2(labels.contains(label), qPrintable(label));
    QCOMPARE(labels.value(label)(decode(registers, settings)).text, text);
}
