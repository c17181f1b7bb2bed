// The one thread that talks to the converter.
#include "link_worker.h"

#include <QMetaObject>

#include <chrono>

CLinkWorker::~CLinkWorker() {
    Stop();
    Join();
}

void CLinkWorker::Join() {
    if (m_thread.joinable() && std::this_thread::get_id() != m_thread.get_id())
        m_thread.join();
}

bool CLinkWorker::Started() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

void CLinkWorker::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable() || m_stopping)
        return;
    m_thread = std::thread([this] { Run(); });
    m_workerId = m_thread.get_id();
    m_started = true;
}

bool CLinkWorker::Running() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started && !m_stopping;
}

bool CLinkWorker::OnWorker() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started && std::this_thread::get_id() == m_workerId;
}

void CLinkWorker::Post(std::function<void()> work, QObject* context, std::function<void()> done) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_jobs.push_back(Job{std::move(work), QPointer<QObject>(context), std::move(done)});
    }
    m_changed.notify_all();
}

void CLinkWorker::RunJob(Job& job) {
    if (job.work)
        job.work();
    // The completion goes to its thread before the job counts as done, so a caller that
    // saw the link idle finds every completion queued.
    if (job.done && job.context)
        QMetaObject::invokeMethod(job.context.data(), std::move(job.done), Qt::QueuedConnection);
}

int CLinkWorker::Pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_jobs.size()) + m_running;
}

bool CLinkWorker::WaitIdle(int ms) const {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                              [this] { return m_jobs.empty() && m_running == 0; });
}

void CLinkWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_changed.notify_all();
}

void CLinkWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty())
                return; // stopping
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_running = 1;
        }
        RunJob(job);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_running = 0;
        }
        m_changed.notify_all();
    }
}
