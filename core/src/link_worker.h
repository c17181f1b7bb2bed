// The one thread that talks to the converter: every exchange runs on it, one job at a time, in
// the order the jobs were queued.
#pragma once

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class CLinkWorker {
public:
    CLinkWorker() = default;
    // Drops the queued jobs and joins the thread once the running job has ended.
    ~CLinkWorker();

    CLinkWorker(const CLinkWorker&) = delete;
    CLinkWorker& operator=(const CLinkWorker&) = delete;

    // Starts the thread; jobs queued before run once it is there. Nothing when running.
    void Start();
    // Started and not stopped.
    bool Running() const;
    // Started at some time, stopped or not.
    bool Started() const;
    // Waits for the thread to end; call after Stop.
    void Join();
    // The calling thread is the worker.
    bool OnWorker() const;

    // Queues work. done, when given, runs afterwards on context's thread through its event
    // loop; it is dropped when context is gone by then. Jobs queued after Stop are dropped.
    void Post(std::function<void()> work, QObject* context = nullptr,
              std::function<void()> done = {});
    // Queued and running jobs.
    int Pending() const;
    // Waits up to ms for every queued job to have run; true when none is left.
    bool WaitIdle(int ms) const;
    // Drops every queued job (the running one ends on its own) and refuses new ones.
    void Stop();

private:
    void Run();

    struct Job {
        std::function<void()> work;
        QPointer<QObject> context;
        std::function<void()> done;
    };
    static void RunJob(Job& job);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    int m_running = 0; // 1 while a job runs
    bool m_stopping = false;
    bool m_started = false;
    std::thread m_thread;
    std::thread::id m_workerId;
};
