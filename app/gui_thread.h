// Work of an object that lives on the window's thread, asked for from any thread.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <functional>
#include <utility>

// The caller runs on owner's thread.
inline bool OnThreadOf(const QObject* owner) {
    return QThread::currentThread() == owner->thread();
}

// Runs fn now when the caller is on owner's thread, else queued to it (dropped with owner).
inline void RunOnThreadOf(QObject* owner, std::function<void()> fn) {
    if (OnThreadOf(owner)) {
        fn();
    } else {
        QMetaObject::invokeMethod(owner, std::move(fn), Qt::QueuedConnection);
    }
}
