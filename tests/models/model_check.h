// Shared checks of the configuration-block models, run from each model's rows: settings to block
// bytes and back, the block read from and written to the simulated converter, presets.
#pragma once

#include "model_rig.h"
#include "protocol_codes.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QVector>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

/// A model's settings as integers, in the order its Read and Apply overloads take them.
using Values = QVector<int>;

inline Values With(Values v, int field, int value) {
    v[field] = value;
    return v;
}

/// The values with two fields replaced.
inline Values With2(Values v, int a, int av, int b, int bv) {
    return With(With(v, a, av), b, bv);
}

/// What the shared checks know of one model. Read(const Model&) and Apply(Model&, const Values&)
/// give its settings as Values.
template <class Model>
struct ModelFacts {
    unsigned char moduleType;  // as the converter announces it
    QString presetGroup;       // the model's group in a preset file
    Values factory;            // the settings of a new model and after ClearToFactoryDefaults
    QString factoryBytes;      // the block they pack to
    QStringList presetKeys;    // the keys Save writes, in Values order
    QStringList textKeys = {}; // further keys Save writes, texts the model's own test checks
};

/// The columns of a table of settings ("values") and the block bytes they go with ("bytes", hex
/// text), the table the Verify functions below fetch their row from.
inline void AddBlockColumns() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
}

/// A new model holds the factory settings; the row's values pack to its bytes; clearing brings
/// the factory settings and block back.
template <class Model>
void VerifyPack(const ModelFacts<Model>& facts) {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    QCOMPARE(Read(model), facts.factory);
    Apply(model, values);
    QCOMPARE(Hex(Packed(model)), bytes);
    model.ClearToFactoryDefaults();
    QCOMPARE(Hex(Packed(model)), facts.factoryBytes);
    QCOMPARE(Read(model), facts.factory);
}

/// The row's values, too wide for their fields, are kept as given and cut to their fields when
/// packed to the row's bytes.
template <class Model>
void VerifyPackCut(const ModelFacts<Model>&) {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    Apply(model, values);
    QCOMPARE(Read(model), values);
    QCOMPARE(Hex(Packed(model)), bytes);
}

/// A model set to values has no byte beyond its block.
template <class Model>
void VerifyNothingOutsideBlock(const ModelFacts<Model>&, const Values& values) {
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    Apply(model, values);
    QCOMPARE(int(model.GetConfigByte(Model::kFirstAddress + Model::kBlockLength)), 0);
    QCOMPARE(int(model.GetConfigByte(0xFFFF)), 0);
    if (Model::kFirstAddress > 0)
        QCOMPARE(int(model.GetConfigByte(Model::kFirstAddress - 1)), 0);
}

/// The row's bytes, held by the converter and read on connection, give the model the row's
/// values.
template <class Model>
void VerifyStreamIn(const ModelFacts<Model>& facts) {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    ModelSimRig<Model> rig(facts.moduleType, bytes);
    QCOMPARE(rig.connect(), 0);
    QVERIFY(rig.model());
    QCOMPARE(Read(*rig.model()), values);
}

/// A fault of the given kind and value on the next block read.
inline SimFault BlockReadFault(SimFaultKind kind, int value = 0) {
    SimFault fault;
    fault.kind = kind;
    fault.command = kReadConfigDataCmd;
    fault.value = value;
    return fault;
}

/// After a good read of first (the settings read), a read of second that fails on fault leaves
/// the settings as they were.
template <class Model>
void VerifyFailedReadKeepsSettings(const ModelFacts<Model>& facts, const QString& first,
                                   const Values& read, const QString& second,
                                   const SimFault& fault) {
    ModelSimRig<Model> rig(facts.moduleType, first);
    QCOMPARE(rig.connect(), 0);
    auto* model = rig.model();
    QVERIFY(model);
    const Values before = Read(*model);
    QCOMPARE(before, read);

    rig.sim.setConfigBlock(0, 0, QByteArray::fromHex(second.toLatin1()));
    rig.sim.addFault(fault);
    QVERIFY(!rig.readBlocks());
    QCOMPARE(Read(*model), before);
}

/// One setter call on a connected model, and the block the converter holds after it.
template <class Model>
struct SetterStep {
    std::function<void(Model&)> set;
    QString block;
};

/// From a converter holding start, each step's setter writes the whole block, once: the
/// converter holds the step's block after it, and no other request is a write but those of
/// the codes alsoSent (a model that also writes its settings into the FPGA's registers).
template <class Model>
void VerifySetterWrites(const ModelFacts<Model>& facts, const QString& start,
                        const std::vector<SetterStep<Model>>& steps,
                        const QList<int>& alsoSent = {}) {
    ModelSimRig<Model> rig(facts.moduleType, start);
    QCOMPARE(rig.connect(), 0);
    auto* model = rig.model();
    QVERIFY(model);
    for (const SetterStep<Model>& step : steps) {
        step.set(*model);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), step.block);
    }
    int writes = 0;
    for (const QByteArray& request : rig.sim.requests()) {
        const int code = static_cast<unsigned char>(request.at(0));
        QVERIFY2(code == kWriteConfigDataCmd || code == kSendDataCmd ||
                     code == kTransferCompleteCmd || alsoSent.contains(code),
                 qPrintable(Hex(request)));
        writes += code == kWriteConfigDataCmd;
    }
    QCOMPARE(writes, int(steps.size()));
}

/// A preset file in a temporary folder of its own.
class PresetFile {
public:
    /// Settings on the file, opened in group; the file is written when they go.
    std::unique_ptr<QSettings> open(const QString& group) const {
        auto settings =
            std::make_unique<QSettings>(m_dir.filePath("preset.ini"), QSettings::IniFormat);
        settings->beginGroup(group);
        return settings;
    }

private:
    QTemporaryDir m_dir;
};

/// A saved setting as an integer; a truth value, which a preset file holds as "true" or
/// "false", as 1 or 0.
inline int PresetInt(const QVariant& saved) {
    const QString text = saved.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return int(saved.toBool());
    return saved.toInt();
}

/// The preset group holds the model's keys and no other, with values in Values order.
template <class Model>
void VerifyPresetKeys(const ModelFacts<Model>& facts, const QSettings& settings,
                      const Values& values) {
    QStringList saved = settings.childKeys();
    saved.sort();
    QStringList expected = facts.presetKeys + facts.textKeys;
    expected.sort();
    QCOMPARE(saved, expected);
    QCOMPARE(facts.presetKeys.size(), values.size());
    for (int i = 0; i < facts.presetKeys.size(); ++i)
        QCOMPARE(PresetInt(settings.value(facts.presetKeys[i])), values[i]);
}

/// Save writes every setting under its key.
template <class Model>
void VerifySave(const ModelFacts<Model>& facts, const Values& values) {
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    Apply(model, values);
    PresetFile file;
    const std::unique_ptr<QSettings> settings = file.open(facts.presetGroup);
    model.Save(*settings);
    VerifyPresetKeys(facts, *settings, values);
}

/// Settings saved by one model and loaded, from the file, by another set to start come back
/// whole, block and all.
template <class Model>
void VerifySaveLoad(const ModelFacts<Model>& facts, const Values& values, const Values& start) {
    OfflineRig rig;
    Model saved(*rig.engine, 0, 0);
    Apply(saved, values);
    PresetFile file;
    saved.Save(*file.open(facts.presetGroup));
    VerifyPresetKeys(facts, *file.open(facts.presetGroup), values);

    Model loaded(*rig.engine, 0, 0);
    Apply(loaded, start);
    loaded.Load(*file.open(facts.presetGroup));
    QCOMPARE(Read(loaded), values);
    QCOMPARE(Hex(Packed(loaded)), Hex(Packed(saved)));
}

/// Loads a preset that holds just the stored keys into model.
template <class Model>
void LoadStored(const ModelFacts<Model>& facts, Model& model, const QVariantMap& stored) {
    PresetFile file;
    const std::unique_ptr<QSettings> settings = file.open(facts.presetGroup);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings->setValue(it.key(), it.value());
    model.Load(*settings);
}

/// The row's preset, holding just its stored keys, loaded into a model set to start gives the
/// row's settings and bytes: loading starts from the factory settings, whatever the model held.
template <class Model>
void VerifyLoad(const ModelFacts<Model>& facts, const Values& start) {
    QFETCH(QVariantMap, stored);
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    Model model(*rig.engine, 0, 0);
    Apply(model, start);
    LoadStored(facts, model, stored);
    QCOMPARE(Read(model), values);
    QCOMPARE(Hex(Packed(model)), bytes);
}
