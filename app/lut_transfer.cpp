// The LUT transfer steps over the converter and the slot operations.
#include "lut_transfer.h"

#include "cmd_engine.h"
#include "lut_if.h"
#include "lut_image.h"
#include "lut_slots.h"
#include "user_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// A slot transfer's failure: "<heading>\n\n<cause> (error <code>). <what it left>".
QString SlotFailure(int slot, bool write, int code, const QString& left) {
    QString cause;
    switch (code) {
    case CCmdEngine::kModuleTimedOut:
        cause = Tr("The converter stopped answering");
        break;
    case CCmdEngine::kCommandFailed:
        cause = Tr("The converter refused the transfer");
        break;
    case CCmdEngine::kBadModuleResponse:
        cause = Tr("The converter gave an unexpected reply");
        break;
    case CCmdEngine::kPortWriteFailed:
        cause = Tr("The serial port could not send to the converter");
        break;
    case CCmdEngine::kTransferAborted:
        cause = Tr("The connection to the converter ended");
        break;
    case kLutSlotBadImage:
        cause = Tr("The converted LUT image is not the size of a slot");
        break;
    case kLutSlotNoCommit:
        cause = Tr("The converter did not confirm the new LUT");
        break;
    default:
        cause = Tr("The transfer failed");
        break;
    }
    const QString heading =
        write ? Tr("Failed to write to %1-LUT slot %2") : Tr("Failed to read from %1-LUT slot %2");
    return QString("%1\n\n%2 (error %3). %4")
        .arg(heading.arg(Kind(slot), Bank(slot)), cause)
        .arg(code)
        .arg(left);
}

} // namespace

QString LutSlotFailureText(int slot, bool write, int code) {
    // A write has erased the slot and written some of its blocks, unless its image was refused
    // before anything was sent; a read only reads.
    const QString left =
        write && code != kLutSlotBadImage
            ? Tr("The slot may hold part of the new table; write the LUT file to it again.")
        : write ? Tr("Nothing on the converter changed.")
                : Tr("Nothing on the converter changed; read the slot again.");
    return SlotFailure(slot, write, code, left);
}

QString LutCommitFailureText(int slot, int code) {
    return SlotFailure(slot, true, code,
                       Tr("All of the new table was written to the slot, but the converter may "
                          "not use it; write the LUT file to it again."));
}

QString LutSlotName(int slot) {
    return Tr("%1-LUT slot %2").arg(Kind(slot), Bank(slot));
}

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
    // Counted from here: the erase may be on its way.
    t.written = 0;
    const int result = OnLink(*t.engine, [&] {
        return WriteLutSlot(flash, t.slot, image, [this, &t](double fraction) {
            t.written = qRound(fraction * kLutBlocks);
            emit WriteLutProgress(fraction);
        });
    });
    if (result != 0) {
        Fail(result, LutSlotFailureText(t.slot, true, result));
    }
}

void SaveLutThread::run() {
    LutTransfer& t = *mTransfer;
    if (t.failed) {
        return;
    }
    // A file that cannot be written is refused before the slot is read (about 17 s); once it
    // is read, the file is still replaced whole or not at all.
    if (!t.lut->CheckSaveTarget(t.slot, t.readFilePath)) {
        QString text;
        const int code = t.lut->GetError(text);
        Fail(code, text);
        return;
    }
    EngineLutFlash flash(*t.engine);
    QByteArray image;
    const int result = OnLink(*t.engine, [&] {
        return ReadLutSlot(flash, t.slot, image,
                           [this](double fraction) { emit ReadLutProgress(fraction); });
    });
    if (result != 0) {
        Fail(result, LutSlotFailureText(t.slot, false, result));
        return;
    }
    QDir().mkpath(t.lut->WorkFolder());
    const QString sector = t.lut->SectorPath(t.slot);
    const user_file::Replaced written = user_file::Replace(sector, image);
    if (!written.written) {
        Fail(kLutSlotBadImage,
             Tr("The sector file %1 could not be written: %2.").arg(sector, written.error));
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
            Fail(result, LutCommitFailureText(t.slot, result));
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
