// The message queue and the pump that hands its messages to the windows one at a time.
#include "platform/qt/message_queue_p.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

namespace {

struct Message {
  CWnd::Window* target;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  std::chrono::steady_clock::time_point queued = std::chrono::steady_clock::now();
};

struct Expiry {
  CWnd::Window* target;
  UINT_PTR nIDEvent;
  friend bool operator==(const Expiry&, const Expiry&) = default;
};

// Receives the posted event that dispatches the next message. One message per event, so Qt
// delivers the input that arrives meanwhile before the next message is chosen.
class Pump final : public QObject {
 public:
  using QObject::QObject;
  static QEvent::Type EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }

 protected:
  bool event(QEvent* event) override;
};

struct Queue {
  std::deque<Message> posted;  // posted messages and input, in arrival order
  std::deque<CWnd::Window*> paintRequests;
  std::deque<Expiry> expiries;
  QPointer<Pump> pump;
  bool pumpScheduled = false;
  // The queued time of the message being handled, while one is (modal loops nest them).
  std::optional<std::chrono::steady_clock::time_point> handledQueued;

  bool Empty() const { return posted.empty() && paintRequests.empty() && expiries.empty(); }

  std::optional<Message> TakeNext() {
    std::optional<Message> next;
    if (!posted.empty()) {
      next = posted.front();
      posted.pop_front();
    } else if (!paintRequests.empty()) {
      next = Message{paintRequests.front(), WM_PAINT, 0, 0};
      paintRequests.pop_front();
    } else if (!expiries.empty()) {
      next = Message{expiries.front().target, WM_TIMER, expiries.front().nIDEvent, 0};
      expiries.pop_front();
    }
    return next;
  }

  void Schedule() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || Empty()) return;
    if (pump.isNull()) {  // the first time, or the application was made anew
      pump = new Pump(app);
      pumpScheduled = false;
    }
    if (pumpScheduled) return;
    pumpScheduled = true;
    QCoreApplication::postEvent(pump, new QEvent(Pump::EventType()));
  }
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

bool Pump::event(QEvent* event) {
  if (event->type() != EventType()) return QObject::event(event);
  Queue& queue = TheQueue();
  queue.pumpScheduled = false;
  std::optional<Message> next = queue.TakeNext();
  // Scheduled before the handler runs, so a modal loop inside it keeps the messages flowing.
  queue.Schedule();
  if (next) {
    const std::optional<std::chrono::steady_clock::time_point> outer = queue.handledQueued;
    queue.handledQueued = next->queued;
    WindowDispatch::Deliver(*next->target->owner, next->message, next->wParam, next->lParam);
    queue.handledQueued = outer;
  }
  return true;
}

}  // namespace

namespace message_queue {

void Post(CWnd::Window* target, UINT message, WPARAM wParam, LPARAM lParam) {
  Queue& queue = TheQueue();
  queue.posted.push_back(Message{target, message, wParam, lParam});
  queue.Schedule();
}

void RequestPaint(CWnd::Window* target) {
  Queue& queue = TheQueue();
  if (std::ranges::find(queue.paintRequests, target) != queue.paintRequests.end()) return;
  queue.paintRequests.push_back(target);
  queue.Schedule();
}

bool TakePaintRequest(CWnd::Window* target) {
  return std::erase(TheQueue().paintRequests, target) > 0;
}

void RaiseExpiry(CWnd::Window* target, UINT_PTR nIDEvent) {
  Queue& queue = TheQueue();
  const Expiry expiry{target, nIDEvent};
  if (std::ranges::find(queue.expiries, expiry) != queue.expiries.end()) return;
  queue.expiries.push_back(expiry);
  queue.Schedule();
}

void CancelExpiry(CWnd::Window* target, UINT_PTR nIDEvent) {
  std::erase(TheQueue().expiries, Expiry{target, nIDEvent});
}

void Forget(CWnd::Window* target) {
  Queue& queue = TheQueue();
  std::erase_if(queue.posted, [target](const Message& message) { return message.target == target; });
  std::erase(queue.paintRequests, target);
  std::erase_if(queue.expiries, [target](const Expiry& expiry) { return expiry.target == target; });
}

bool Empty() { return TheQueue().Empty(); }

std::chrono::steady_clock::time_point HandledMessageTime() {
  return TheQueue().handledQueued.value_or(std::chrono::steady_clock::now());
}

}  // namespace message_queue
