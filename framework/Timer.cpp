/*
 * Keeps a timer component registered with the application. Each setter that changes something
 * reruns UpdateTimer, which drops any running registration and starts a fresh one only when the
 * timer is enabled, its interval is nonzero, a handler is set and it is not designing. Tick raises
 * the handler.
 */
#include "framework/Timer.h"

#include "framework/Application.h"

namespace corvane {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  if (running_ && Application) Application->StopTimer(this);
}

void TTimer::SetInterval(unsigned milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent onTimer) {
  onTimer_ = std::move(onTimer);
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (!Application) return;
  if (running_) Application->StopTimer(this);
  // running_ records whether the application holds this timer, so the destructor stops only a
  // timer that was started.
  running_ = enabled_ && interval_ > 0 && onTimer_ && !Designing();
  if (running_) Application->StartTimer(this, interval_);
}

void TTimer::Tick() { Raise(onTimer_, this); }

}  // namespace corvane
