// A FIFO that notes whether anything opened it for reading, for tests that a name is never
// taken for something to load.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

// Makes a FIFO at the path and watches it: whoever opens it for reading is given its end at once (so nothing waits for
// ever) and noted.
class FifoWatch {
 public:
  explicit FifoWatch(const QString& path) : m_path(path.toLocal8Bit()) {
    m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    m_watcher = std::thread([this] {
      while (!m_stop) {
        const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // fails with no reader
        if (fd >= 0) {
          m_read = true;
          ::close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    });
  }
  ~FifoWatch() {
    m_stop = true;
    m_watcher.join();
  }
  bool Made() const { return m_made; }
  bool Read() const { return m_read; }

 private:
  QByteArray m_path;
  bool m_made = false;
  std::atomic<bool> m_stop = false;
  std::atomic<bool> m_read = false;
  std::thread m_watcher;
};

