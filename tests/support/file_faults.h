// Faults of the file system that a test makes without root: a disk that fills up (a file size
// limit), a folder the user may not write, and a FIFO that lets every opener go at once, so that
// a program opening it is seen and the test ends either way.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, no file of the process grows past bytes: a write beyond them fails with
// EFBIG, as a write to a full disk fails (SIGXFSZ, which would end the process, is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &mSaved);
        mHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = mSaved;
        limit.rlim_cur = bytes;
        mSet = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &mSaved);
        std::signal(SIGXFSZ, mHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsSet() const { return mSet; }

private:
    rlimit mSaved{};
    void (*mHandler)(int) = SIG_DFL;
    bool mSet = false;
};

// While it lives, the folder refuses new files to the thread that made it, as a folder the user
// may not write refuses them; files already in it stay writable. The folder is made read-only,
// and the thread gives up the capability to override file permissions, with which root (as the
// tests sometimes run) would write into it all the same.
class FolderRefusal {
public:
    explicit FolderRefusal(const QString& folder)
        : mPath(QFile::encodeName(folder)) {
        struct stat info {};
        if (stat(mPath.constData(), &info) != 0 || chmod(mPath.constData(), 0555) != 0) {
            return;
        }
        mMode = info.st_mode & 07777;
        mChanged = true;
        mCapabilitiesSaved = Capabilities(mSaved, false);
        mSet = mCapabilitiesSaved && DropOverride();
    }
    ~FolderRefusal() {
        if (mCapabilitiesSaved) {
            Capabilities(mSaved, true);
        }
        if (mChanged) {
            chmod(mPath.constData(), mMode);
        }
    }
    FolderRefusal(const FolderRefusal&) = delete;
    FolderRefusal& operator=(const FolderRefusal&) = delete;

    bool IsSet() const { return mSet; }

private:
    bool Capabilities(__user_cap_data_struct* data, bool set) {
        mHeader = {_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(set ? SYS_capset : SYS_capget, &mHeader, data) == 0;
    }
    bool DropOverride() {
        __user_cap_data_struct dropped[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
            dropped[i] = mSaved[i];
        }
        dropped[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        return Capabilities(dropped, true);
    }

    const QByteArray mPath;
    mode_t mMode = 0;
    bool mChanged = false;
    __user_cap_header_struct mHeader{};
    __user_cap_data_struct mSaved[_LINUX_CAPABILITY_U32S_3]{};
    bool mCapabilitiesSaved = false;
    bool mSet = false;
};

// A FIFO at path while it lives. A thread opens its two ends without waiting, over and over: a
// program that opens the FIFO for reading is let go (it reads an end of file) and counted, one
// that opens it for writing is let go too (its writes fail; SIGPIPE is ignored). So a program
// that should have refused the FIFO unopened fails the test instead of hanging it.
class FifoCatch {
public:
    explicit FifoCatch(const QString& path)
        : mPath(QFile::encodeName(path)) {
        std::signal(SIGPIPE, SIG_IGN);
        mMade = mkfifo(mPath.constData(), 0644) == 0;
        if (mMade) {
            mThread = std::thread([this] { Catch(); });
        }
    }
    ~FifoCatch() {
        mStop = true;
        if (mThread.joinable()) {
            mThread.join();
        }
        unlink(mPath.constData());
    }
    FifoCatch(const FifoCatch&) = delete;
    FifoCatch& operator=(const FifoCatch&) = delete;

    bool IsMade() const { return mMade; }
    // Openings for reading that were let go.
    int Readers() const { return mReaders; }
    // The path still names a FIFO (nothing was put in its place).
    bool StillThere() const {
        struct stat info {};
        return stat(mPath.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    void Catch() {
        while (!mStop) {
            // Succeeds only while a reader has it open: that reader goes on.
            const int writeEnd = open(mPath.constData(), O_WRONLY | O_NONBLOCK);
            if (writeEnd >= 0) {
                ++mReaders;
                close(writeEnd);
            }
            // Lets a writer that waits for a reader go on.
            const int readEnd = open(mPath.constData(), O_RDONLY | O_NONBLOCK);
            if (readEnd >= 0) {
                close(readEnd);
            }
            usleep(1000);
        }
    }

    const QByteArray mPath;
    bool mMade = false;
    std::atomic<bool> mStop{false};
    std::atomic<int> mReaders{0};
    std::thread mThread;
};
