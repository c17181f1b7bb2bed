// The LUT transfer steps over the converter and the slot operations.
#include "lut_transfer.h"

#include "cmd_engine.h"
#include "lut_if.h"
#include "lut_image.h"
#include "lut_slots.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <functional>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

// "3D" or "1D", "A" or "B".
QString Kind(int slot) {
    return slot % 2 == 0 ? QStringLiteral("3D") : QStringLiteral("1D");
}
QString Bank(int slot) {
    return slot < 2 ? QStringLiteral("A") : QStringLiteral("B");
}

// Runs a slot operation's exchanges on the link as one job: a block's reply and the next
// block's request cross no thread. Its result, or the engine's abort when the link has gone.
int OnLink(CCmdEngine& engine, const std::function<int()>& operation) {
    int result = CCmdEngine::kTransferAborted;
    engine.RunTransferOnLink([&] { result = operation(); });
    return result;
}

} // namespace

QString LutWriteDialogCaption(int slot) {
    return Tr("Write %1-LUT file to Slot %2").arg(Kind(slot), Bank(slot));
}
QString LutWriteProgressLabel(int slot) {
    return Tr("Writing %1-LUT file to Slot %2").arg(Kind(slot), Bank(slot));
}
QString LutReadProgressLabel(int slot) {
    return Tr("Reading %1-LUT file from Slot %2").arg(Kind(slot), Bank(slot));
}

void LutStepThread::Fail(int code, const QString& text) {
    mTransfer->failed = true;
    mTransfer->error = code;
    mTransfer->errorText = text;
}

void ProcessLutThread::run() {
    LutTransfer& t = *mTransfer;
    if (t.failed) {
        return;
    }
    if (t.lut == nullptr) {
        Fail(kLutNoInterface, Tr("LUT Interface is not defined"));
        return;
    }
    bool ok = false;
    if (t.write) {
        emit WriteLutProgress(0);
        ok = t.lut->LoadLutFile(t.files, t.slot);
    } else {
        emit ReadLutProgress(0);
        ok = t.lut->SaveLutFile(t.slot, t.readFilePath);
    }
    if (!ok) {
        QString text;
        const int code = t.lut->GetError(text);
        Fail(code, text);
    }
}

void UploadLutThread::run() {
    LutTransfer& t = *mTransfer;
    if (t.failed) {
        return;
    }
    // The image is checked whole before the erase: a bad or short one leaves the slot as it is.
    QFile file(t.lut->ImagePath());
    QByteArray image;
    if (file.open(QIODevice::ReadOnly)) {
        image = file.readAll();
    }
    if (image.size() != kLutImageSize) {
        Fail(kLutSlotBadImage, Tr("The LUT image %1 could not be read.").arg(file.fileName()));
        return;
    }
    EngineLutFlash flash(*t.engine);
    const int result = OnLink(*t.engine, [&] {
        return WriteLutSlot(flash, t.slot, image,
                            [this](double fraction) { emit WriteLutProgress(fraction); });
    });
    if (result != 0) {
        Fail(result, MainWindow::UpdateFailureText(result, Tr("the LUT write")));
    }
}

void SaveLutThread::run() {
    LutTransfer& t = *mTransfer;
    if (t.failed) {
        return;
    }
    EngineLutFlash flash(*t.engine);
    QByteArray image;
    const int result = OnLink(*t.engine, [&] {
        return ReadLutSlot(flash, t.slot, image,
                           [this](double fraction) { emit ReadLutProgress(fraction); });
    });
    if (result != 0) {
        Fail(result, MainWindow::UpdateFailureText(result, Tr("the LUT read")));
        return;
    }
    QDir().mkpath(t.lut->WorkFolder());
    QSaveFile file(t.lut->SectorPath(t.slot));
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size() || !file.commit()) {
        Fail(kLutSlotBadImage, Tr("The sector file %1 could not be written.").arg(file.fileName()));
    }
}

void LutCleanupThread::run() {
    LutTransfer& t = *mTransfer;
    if (t.lut != nullptr) {
        QDir().mkpath(t.lut->WorkFolder());
    }
    if (!t.failed && t.write) {
        EngineLutFlash flash(*t.engine);
        const int result = OnLink(*t.engine, [&] {
            return CommitLutSlot(
                flash, [](int ms) { QThread::msleep(unsigned(ms)); }, t.commitReads);
        });
        if (result != 0) {
            Fail(result, Tr("The converter did not confirm the new LUT (error %1).").arg(result));
        }
    }
    if (t.lut != nullptr) {
        QFile::remove(t.lut->ImagePath());
        for (int slot = 0; slot < kLutSlots; ++slot) {
            QFile::remove(t.lut->SectorPath(slot));
        }
    }
    if (t.write) {
        emit CloseWriteLutProgress();
    } else {
        emit CloseReadLutProgress();
    }
}
