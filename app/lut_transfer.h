// The KAVELO's LUT slot transfers as steps of the window's thread chain. A write converts the
// user's file into a slot image, erases the slot and writes it block by block, then commits
// it; a read copies the slot into its sector file and converts that into the user's file. The
// steps share one transfer record, which the window fills before the first step starts and
// reads when the last one has ended; each step does nothing once an earlier one failed, and
// the clean-up step always removes the work files and reports the end.
#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class CCmdEngine;
class CLutIF;

// What a transfer works on and how it went.
struct LutTransfer {
    CCmdEngine* engine = nullptr;
    CLutIF* lut = nullptr;
    bool write = false;
    int slot = 0;
    QStringList files;    // a write's file list: four entries by slot, only the slot's set
    QString readFilePath; // a read's target
    bool failed = false;
    int error = 0;
    QString errorText;
    // How far a write has reached its slot: -1 while nothing was sent to it, else the blocks
    // written since the erase (0 from the erase on). The window reads it while the write runs.
    std::atomic<int> written{-1};
    // Reads each wait of the commit handshake may take, a short pause apart.
    int commitReads = 500;
};

// Result codes of the transfer steps besides the converter's and the engine's.
constexpr int kLutNoInterface = -67;

// One step; started by the window's chain, it reports its fraction done (0 to 1) queued.
class LutStepThread : public QThread {
    Q_OBJECT
public:
    void SetTransfer(LutTransfer* transfer) { mTransfer = transfer; }

signals:
    void WriteLutProgress(double fraction);
    void ReadLutProgress(double fraction);

protected:
    void Fail(int code, const QString& text);

    LutTransfer* mTransfer = nullptr;
};

// The conversion: the user's file into the slot image (write), or the sector file into the
// user's file (read).
class ProcessLutThread : public LutStepThread {
    Q_OBJECT
protected:
    void run() override;
};

// The flash write: the image checked, the slot erased, its 1024 blocks written.
class UploadLutThread : public LutStepThread {
    Q_OBJECT
protected:
    void run() override;
};

// The read-back: the slot's 1024 blocks into its sector file.
class SaveLutThread : public LutStepThread {
    Q_OBJECT
protected:
    void run() override;
};

// The end: after a good write the commit handshake, then the work files removed and the
// transfer's end reported.
class LutCleanupThread : public LutStepThread {
    Q_OBJECT
signals:
    void CloseWriteLutProgress();
    void CloseReadLutProgress();

protected:
    void run() override;
};

// The message of a slot transfer the converter did not complete (an engine result): what
// happened, and what it left in the slot.
QString LutSlotFailureText(int slot, bool write, int code);
// The message of a write whose every block went in but whose commit handshake failed (the
// converter never confirmed the slot, or an engine result), in the same form.
QString LutCommitFailureText(int slot, int code);

// The slot as the messages name it: "3D-LUT slot A".
QString LutSlotName(int slot);

// The captions of a slot's dialogs.
QString LutWriteDialogCaption(int slot);
QString LutWriteProgressLabel(int slot);
QString LutReadProgressLabel(int slot);
