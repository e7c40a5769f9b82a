#ifndef TESTS_SENSOR_SUPPORT_ONCEHOOK_H
#define TESTS_SENSOR_SUPPORT_ONCEHOOK_H

#include <functional>
#include <mutex>

// A test's hook in a controller's seam: set from the test's thread, run at
// most once by the thread that next passes the seam, outside the lock (the
// hook may start calls that pass the seam again).
class OnceHook {
public:
    void set(const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = p_hook;
    }
    void run()
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hook.swap(m_hook);
        }
        if (hook) {
            hook();
        }
    }

private:
    std::mutex m_mutex;
    std::function<void()> m_hook;
};

#endif
