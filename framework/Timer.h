#pragma once
// A timer component: raises OnTimer every Interval milliseconds while enabled.

#include "framework/Component.h"

namespace corvane {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);
  bool Enabled() const { return enabled_; }
  // Enabling a running timer neither stops nor restarts it.
  void SetEnabled(bool enabled);
  void SetOnTimer(TNotifyEvent onTimer);

  // One period has passed.
  void Tick();

 private:
  void UpdateTimer();

  unsigned interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
  TNotifyEvent onTimer_;
};

}  // namespace corvane
