// The user-interface thread's message queue: posted messages and input, then paint requests, then
// timer expiries, dispatched one at a time from Qt's event loop (nested loops included).
#pragma once

#include <chrono>

#include "platform/qt/window_p.h"

namespace message_queue {

// Queues a message (or input) behind what has come already.
void Post(CWnd::Window* target, UINT message, WPARAM wParam, LPARAM lParam);

// Raises the window's paint request; a window has one at most.
void RequestPaint(CWnd::Window* target);
// Clears the window's paint request; answers whether it had one.
bool TakePaintRequest(CWnd::Window* target);

// Marks the timer as expired; a timer has one expiry pending at most.
void RaiseExpiry(CWnd::Window* target, UINT_PTR nIDEvent);
// Drops the timer's pending expiry.
void CancelExpiry(CWnd::Window* target, UINT_PTR nIDEvent);

// Drops everything queued for a window that is going away.
void Forget(CWnd::Window* target);

// Whether nothing at all is queued.
bool Empty();

// When the message being handled was queued; now outside any.
std::chrono::steady_clock::time_point HandledMessageTime();

}  // namespace message_queue
