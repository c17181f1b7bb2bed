// Faults of the file system that a test makes without root, and as root: a disk that fills up
// (a file size limit), a file or folder the user may not read or write, and a FIFO that lets
// every opener go at once, so that a program opening it is seen and the test ends either way;
// and a guard that ends a test that a wait held for good.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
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

// While it lives, the thread that made it is held to the permission bits of files and folders:
// it gives up the capabilities to override them (to write, to read and search), with which root
// (as the tests sometimes run) would read an unreadable file and write a read-only one all the
// same.
class PermissionBitsHeld {
public:
    PermissionBitsHeld() {
        mSaved = Capabilities(mBefore, false);
        if (!mSaved) {
            return;
        }
        __user_cap_data_struct dropped[_LINUX_CAPABILITY_U32S_3];
        for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
            dropped[i] = mBefore[i];
        }
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            dropped[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        }
        mSet = Capabilities(dropped, true);
    }
    ~PermissionBitsHeld() {
        if (mSaved) {
            Capabilities(mBefore, true);
        }
    }
    PermissionBitsHeld(const PermissionBitsHeld&) = delete;
    PermissionBitsHeld& operator=(const PermissionBitsHeld&) = delete;

    bool IsSet() const { return mSet; }

private:
    bool Capabilities(__user_cap_data_struct* data, bool set) {
        mHeader = {_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(set ? SYS_capset : SYS_capget, &mHeader, data) == 0;
    }

    __user_cap_header_struct mHeader{};
    __user_cap_data_struct mBefore[_LINUX_CAPABILITY_U32S_3]{};
    bool mSaved = false;
    bool mSet = false;
};

// While it lives, path has the given mode (0444: read-only, 0: unreadable, 0555 on a folder: no
// new file in it) and the thread that made it is held to it (PermissionBitsHeld); then its mode
// is what it was.
class ModeHeld {
public:
    ModeHeld(const QString& path, mode_t mode)
        : mPath(QFile::encodeName(path)) {
        struct stat info {};
        if (stat(mPath.constData(), &info) != 0 || chmod(mPath.constData(), mode) != 0) {
            return;
        }
        mMode = info.st_mode & 07777;
        mChanged = true;
        mHeld = std::make_unique<PermissionBitsHeld>();
    }
    ~ModeHeld() {
        mHeld.reset();
        if (mChanged) {
            chmod(mPath.constData(), mMode);
        }
    }
    ModeHeld(const ModeHeld&) = delete;
    ModeHeld& operator=(const ModeHeld&) = delete;

    bool IsSet() const { return mHeld != nullptr && mHeld->IsSet(); }

private:
    const QByteArray mPath;
    mode_t mMode = 0;
    bool mChanged = false;
    std::unique_ptr<PermissionBitsHeld> mHeld;
};

// While it lives, the folder refuses new files to the thread that made it, as a folder the user
// may not write refuses them; files already in it stay writable.
class FolderRefusal : public ModeHeld {
public:
    explicit FolderRefusal(const QString& folder)
        : ModeHeld(folder, 0555) {}
};

// While it lives, a test that has not let it go within the given seconds ends the process,
// saying what held it: a wait that the program should have refused (a lock file that is a FIFO
// or a folder held the window's thread for good) fails the test instead of hanging it. The
// bound is many times what the test takes on a loaded machine; nothing waits for it.
class HangGuard {
public:
    HangGuard(int seconds, const char* what)
        : mWhat(what) {
        mThread = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(mMutex);
            if (!mDone.wait_for(lock, std::chrono::seconds(seconds), [this] { return mStop; })) {
                std::fprintf(stderr, "FAIL! : held for more than %d s: %s\n", seconds, mWhat);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        });
    }
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mDone.notify_all();
        mThread.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    const char* mWhat;
    std::mutex mMutex;
    std::condition_variable mDone;
    bool mStop = false;
    std::thread mThread;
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
