// Serial port of a converter over the POSIX terminal interface.
#pragma once

#include "serial_if.h"

#include <QStringList>

#include <termios.h>

class MacSerialIF : public CSerialIF {
public:
    MacSerialIF();
    ~MacSerialIF() override;

    MacSerialIF(const MacSerialIF&) = delete;
    MacSerialIF& operator=(const MacSerialIF&) = delete;

    void QuerySerialPorts() override;
    bool OpenSerialPort(int index) override;
    void CloseSerialPort() override;
    bool IsOpen() override;
    int GetSerialPortCount() const override;
    QString GetSerialPortPath(int index) const override { return mPorts.value(index); }
    int StreamIn(unsigned char* buffer, unsigned int count) override;
    bool StreamOut(const unsigned char* data, unsigned int count) override;
    void FlushInput() override;
    SerialOpenFailure LastOpenFailure() const override { return mLastFailure; }
    std::unique_ptr<CSerialIF> NewSibling() const override;

    // The call that opens a device node: ::open, unless a test puts a stand-in here to meet
    // the refusals that a root user never meets. Null puts ::open back; for every port.
    using OpenFunction = int (*)(const char* path, int flags);
    static void SetOpenFunction(OpenFunction open);

    bool WaitForInput(int ms) override;

private:
    // Notes why the device at path did not open (errno of the failed step).
    void NoteFailure(const QString& path, int error);

    int mFd = -1;
    struct termios mSavedSettings {};
    // Whether mSavedSettings came from the open device; a close after a failed read of the
    // settings then writes nothing back.
    bool mHaveSavedSettings = false;
    // Whether the open set the terminal's exclusive lock, which the close then clears.
    bool mExclusive = false;
    // Whether the open took the device's advisory lock, which the close then lets go.
    bool mLocked = false;
    QStringList mPorts;
    SerialOpenFailure mLastFailure;
};
