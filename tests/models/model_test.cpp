// The shared slots of the model tests: columns, the model's rows, the model's checks.
#include "model_test.h"

void ModelTestBase::pack_data() {
    AddBlockColumns();
    addRoundTripRows();
}

void ModelTestBase::pack() {
    checkPack();
}

// These rows stay out of streamIn_data: a cut value cannot be read back as given, e.g. 5 in a
// two-bit field packs as 1.
void ModelTestBase::packCutsWideValues_data() {
    AddBlockColumns();
    addWideValueRows();
}

void ModelTestBase::packCutsWideValues() {
    checkPackCut();
}

void ModelTestBase::configByteOutsideBlock() {
    checkNothingOutsideBlock();
}

void ModelTestBase::streamIn_data() {
    // The rows of pack_data serve again, so each must hold in both directions; those of
    // addReadRows need only hold when read.
    AddBlockColumns();
    addRoundTripRows();
    addReadRows();
}

void ModelTestBase::streamIn() {
    checkStreamIn();
}

void ModelTestBase::streamInFailureKeepsSettings() {
    checkFailedRead();
}

void ModelTestBase::setterWritesWholeBlock() {
    checkSetterWrites();
}

void ModelTestBase::save_data() {
    QTest::addColumn<Values>("values");
    addSaveRows();
}

void ModelTestBase::save() {
    checkSave();
}

void ModelTestBase::load_data() {
    // Rows must stream their values in this column order and with these types.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("bytes");
    addLoadRows();
}

void ModelTestBase::load() {
    checkLoad();
}

void ModelTestBase::saveLoad_data() {
    QTest::addColumn<Values>("values");
    // Where start equals values, a setting that loading leaves untouched would go unnoticed.
    QTest::addColumn<Values>("start");
    addSaveLoadRows();
}

void ModelTestBase::saveLoad() {
    checkSaveLoad();
}
