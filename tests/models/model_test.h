// The test every configuration-block model shares: a model's test derives from
// ModelTest<Model> and gives its facts, rows and cases; the slots run the shared checks of
// model_check.h on them (packing, reading, a failed read, setter writes and presets).
#pragma once

#include "model_check.h"

#include <QObject>
#include <QString>

#include <vector>

/// A failed block read: the converter holds first, read as the settings read; then it holds
/// second, and reading it fails on fault.
struct FailedRead {
    QString first;
    Values read;
    QString second;
    SimFault fault;
};

/// Setter calls on a model connected to a converter that holds start.
template <class Model>
struct SetterCase {
    QString start;
    std::vector<SetterStep<Model>> steps;
    QList<int> alsoSent = {}; // request codes the setters send besides the block write
};

/// The slots QtTest runs (moc takes no template, so this base is none). Each _data slot adds
/// its columns and asks the model's test for rows; each test slot runs its check, which
/// ModelTest<Model> gives for the model type.
class ModelTestBase : public QObject {
    Q_OBJECT

private slots:
    void pack_data();
    void pack();
    void packCutsWideValues_data();
    void packCutsWideValues();
    void configByteOutsideBlock();
    void streamIn_data();
    void streamIn();
    void streamInFailureKeepsSettings();
    void setterWritesWholeBlock();
    void save_data();
    void save();
    void load_data();
    void load();
    void saveLoad_data();
    void saveLoad();

protected:
    // Rows of the model's test.
    /// ("values", "bytes") settings that pack to the bytes and are read back from them.
    virtual void addRoundTripRows() = 0;
    /// ("values", "bytes") settings too wide for their bits, kept as given and cut when packed.
    virtual void addWideValueRows() = 0;
    /// ("values", "bytes") blocks read beyond the round trips, such as bits no setting holds.
    virtual void addReadRows() = 0;
    /// ("values") settings that Save writes, each under its key.
    virtual void addSaveRows() = 0;
    /// ("stored", "values", "bytes") a preset holding just the stored keys, and the settings
    /// and block after loading it.
    virtual void addLoadRows() = 0;
    /// ("values", "start") settings saved by one model and loaded by another set to start.
    virtual void addSaveLoadRows() = 0;

    // The checks, for the model type.
    virtual void checkPack() = 0;
    virtual void checkPackCut() = 0;
    virtual void checkNothingOutsideBlock() = 0;
    virtual void checkStreamIn() = 0;
    virtual void checkFailedRead() = 0;
    virtual void checkSetterWrites() = 0;
    virtual void checkSave() = 0;
    virtual void checkLoad() = 0;
    virtual void checkSaveLoad() = 0;
};

/// The shared checks for Model, on the facts given and the cases the model's test gives.
template <class Model>
class ModelTest : public ModelTestBase {
protected:
    /// facts must outlive the test (a constant of the model's settings header).
    explicit ModelTest(const ModelFacts<Model>& facts)
        : m_facts(facts) {}

    // Cases of the model's test.
    /// Settings set before the bytes beyond the block are asked for.
    virtual Values outsideBlockSettings() const = 0;
    /// Settings a model holds before each load row.
    virtual Values loadStart() const = 0;
    virtual FailedRead failedRead() const = 0;
    /// Each step writes the whole block, once.
    virtual SetterCase<Model> setterCase() const = 0;

private:
    void checkPack() override { VerifyPack(m_facts); }
    void checkPackCut() override { VerifyPackCut(m_facts); }
    void checkNothingOutsideBlock() override {
        VerifyNothingOutsideBlock(m_facts, outsideBlockSettings());
    }
    void checkStreamIn() override { VerifyStreamIn(m_facts); }
    void checkFailedRead() override {
        const FailedRead c = failedRead();
        VerifyFailedReadKeepsSettings(m_facts, c.first, c.read, c.second, c.fault);
    }
    void checkSetterWrites() override {
        const SetterCase<Model> c = setterCase();
        VerifySetterWrites<Model>(m_facts, c.start, c.steps, c.alsoSent);
    }
    void checkSave() override {
        QFETCH(Values, values);
        VerifySave(m_facts, values);
    }
    void checkLoad() override { VerifyLoad(m_facts, loadStart()); }
    void checkSaveLoad() override {
        QFETCH(Values, values);
        QFETCH(Values, start);
        VerifySaveLoad(m_facts, values, start);
    }

    const ModelFacts<Model>& m_facts;
};
