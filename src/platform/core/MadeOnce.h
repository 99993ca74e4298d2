#pragma once
// Values made once per program and shared, such as decoded pictures and parsed window
// descriptions, which a worker thread may make ahead of their first use. The first thread to ask
// for a key makes its value; a thread that asks while another is making it waits for that one.
// A value that failed to be made fails again, with the same exception, for everyone who asks.

#include <QHash>
#include <QMutex>
#include <QString>

#include <exception>
#include <future>
#include <memory>

template <class T> class MadeOnce {
public:
    // The value for key, made by make(key) on this thread when no thread has begun making it.
    template <class Make> T get(const QString& key, Make&& make)
    {
        const auto [slot, mine] = claim(key);
        if (mine)
            fill(*slot, key, make);
        return slot->made.get();
    }

    // Makes the value for key unless some thread has begun making it already; returns at once
    // in that case. Any failure stays with the value for those who ask for it.
    template <class Make> void prepare(const QString& key, Make&& make)
    {
        const auto [slot, mine] = claim(key);
        if (mine)
            fill(*slot, key, make);
    }

private:
    struct Slot {
        std::promise<T> promise;
        std::shared_future<T> made = promise.get_future().share();
    };

    // The slot of key, and whether the caller is the one to fill it.
    std::pair<std::shared_ptr<Slot>, bool> claim(const QString& key)
    {
        const QMutexLocker lock(&m_mutex);
        std::shared_ptr<Slot>& slot = m_slots[key];
        if (slot)
            return {slot, false};
        slot = std::make_shared<Slot>();
        return {slot, true};
    }

    template <class Make> static void fill(Slot& slot, const QString& key, Make& make)
    {
        try {
            slot.promise.set_value(make(key));
        } catch (...) {
            slot.promise.set_exception(std::current_exception());
        }
    }

    QMutex m_mutex;
    QHash<QString, std::shared_ptr<Slot>> m_slots;
};
